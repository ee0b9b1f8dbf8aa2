#pragma once

#include "sdk/Extensions/SerializableCollections/EnumeratorIterator.h"
#include "sdk/Extensions/SerializableCollections/HashTable.h"

#include <mutex>
#include <span>
#include <utility>

namespace com::mirvok::orvanes {

/// A hash dictionary that is stored as its live table; see TableSerializer. Its order is that of the slots, and a
/// removed entry's slot is the next to be used. An empty key raises, and an operation that raises changes nothing.
/// Nothing is locked.
template <class TKey, class TValue, class TComparer = DefaultEquality<TKey>>
class SerializableDictionary : public HashTable<TKey, TValue, TComparer>,
                               public Enumerable<SerializableDictionary<TKey, TValue, TComparer>> {
    using Table = HashTable<TKey, TValue, TComparer>;
    using Table::buckets, Table::count, Table::entriesHashCode, Table::entriesNext, Table::entriesKey,
        Table::entriesValue, Table::version, Table::FREE;

public:
    using KeyValuePair = std::pair<TKey, TValue>;

    enum class Part { Pairs, Keys, Values };

    /// Walks the live slots. It raises once the content has changed.
    template <Part part>
    class SlotEnumerator {
    public:
        explicit SlotEnumerator(const SerializableDictionary& dictionary)
            : dictionary(&dictionary), madeAtVersion(dictionary.version) {}

        bool MoveNext() {
            dictionary->RequireVersion(madeAtVersion);
            do
                slot = std::min(slot + 1, dictionary->count);
            while (IsOnItem() && dictionary->entriesHashCode[slot] == FREE);
            return IsOnItem();
        }

        bool IsOnItem() const { return slot >= 0 && slot < dictionary->count; }

        /// Refers into the dictionary. It is an empty item before the first step and after the last.
        decltype(auto) Current() const {
            static const KeyValuePair none;
            const TKey& key = IsOnItem() ? dictionary->entriesKey[slot] : none.first;
            const TValue& value = IsOnItem() ? dictionary->entriesValue[slot] : none.second;
            if constexpr (part == Part::Pairs)
                return std::pair<const TKey&, const TValue&>(key, value);
            else if constexpr (part == Part::Keys)
                return key;
            else
                return value;
        }

        void Reset() {
            dictionary->RequireVersion(madeAtVersion);
            slot = -1;
        }

    private:
        const SerializableDictionary* dictionary;
        unsigned madeAtVersion;
        int slot = -1;
    };

    /// A live, read-only view of the keys or of the values.
    template <Part part, class Item>
    class View : public Enumerable<View<part, Item>> {
    public:
        using Enumerator = SlotEnumerator<part>;
        using value_type = Item;

        explicit View(const SerializableDictionary& dictionary) : dictionary(&dictionary) {}

        int Count() const { return dictionary->Count(); }
        static bool IsReadOnly() { return true; }
        bool Contains(const Item& item) const {
            if constexpr (part == Part::Keys)
                return dictionary->ContainsKey(item);
            else
                return dictionary->ContainsValue(item);
        }
        void CopyTo(std::span<Item> array, int index) const { Copy(*this, array, index); }
        Enumerator GetEnumerator() const { return Enumerator(*dictionary); }
        std::recursive_mutex& SyncRoot() const { return dictionary->SyncRoot(); }

        [[noreturn]] static void Add(const Item& /*item*/) { Clear(); }
        [[noreturn]] static void Remove(const Item& /*item*/) { Clear(); }
        [[noreturn]] static void Clear() {
            throw NotSupportedError(part == Part::Keys ? SR::NotSupported_KeyCollectionSet
                                                       : SR::NotSupported_ValueCollectionSet);
        }

    private:
        const SerializableDictionary* dictionary;
    };

    using Enumerator = SlotEnumerator<Part::Pairs>;
    using KeyCollection = View<Part::Keys, TKey>;
    using ValueCollection = View<Part::Values, TValue>;
    using value_type = KeyValuePair;

    SerializableDictionary() : SerializableDictionary(0) {}
    explicit SerializableDictionary(int capacity, bool forceSize = false) : Table(capacity, forceSize) {}

    int Count() const { return count - freeCount; }
    static bool IsReadOnly() { return false; }
    KeyCollection Keys() const { return KeyCollection(*this); }
    ValueCollection Values() const { return ValueCollection(*this); }
    Enumerator GetEnumerator() const { return Enumerator(*this); }

    /// Raises if the key is absent.
    const TValue& operator[](const TKey& key) const {
        const int slot = this->FindEntry(key);
        if (slot < 0)
            throw KeyNotFoundError();
        return entriesValue[slot];
    }

    /// `value` is made empty if the key is absent.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const int slot = this->FindEntry(key);
        value = slot < 0 ? TValue() : entriesValue[slot];
        return slot >= 0;
    }

    bool ContainsKey(const TKey& key) const { return this->FindEntry(key) >= 0; }
    bool ContainsValue(const TValue& value) const {
        return std::ranges::any_of(Values(), [&](const TValue& held) { return ValuesEqual(held, value); });
    }
    bool Contains(const KeyValuePair& pair) const {
        const int slot = this->FindEntry(pair.first);
        return slot >= 0 && ValuesEqual(entriesValue[slot], pair.second);
    }

    /// Replaces the key's value, or adds it.
    void Set(TKey key, TValue value) { Insert(std::move(key), std::move(value), false); }
    /// Raises if the key is present.
    void Add(TKey key, TValue value) { Insert(std::move(key), std::move(value), true); }
    void Add(const KeyValuePair& pair) { Add(pair.first, pair.second); }

    bool Remove(const KeyValuePair& pair) { return Contains(pair) && Remove(pair.first); }
    bool Remove(const TKey& key) {
        const int slot = this->FindEntry(key);
        if (slot < 0)
            return false;
        int* link = &buckets[this->BucketOf(entriesHashCode[slot])];
        while (*link != slot)
            link = &entriesNext[*link];
        *link = std::exchange(entriesNext[slot], std::exchange(freeList, slot));
        entriesHashCode[slot] = FREE;
        entriesKey[slot] = TKey();
        entriesValue[slot] = TValue();
        ++freeCount;
        ++version;
        return true;
    }

    void Clear() {
        this->ClearSlots();
        freeCount = 0;
        freeList = -1;
    }

    /// Shrinks the capacity to exactly Count. It is no change of content.
    void TrimExcess() {
        SerializableDictionary trimmed(Count(), true);
        for (const auto& [key, value] : *this)
            trimmed.Add(key, value);
        trimmed.version = version;
        *this = std::move(trimmed);
    }

    void CopyTo(std::span<KeyValuePair> array, int index) const { Copy(*this, array, index); }

    /// For callers that share the dictionary between threads to lock.
    std::recursive_mutex& SyncRoot() const { return syncRoot.mutex; }

    /// Copies the dictionary or one of its views into `array` from `index` on, or raises before it has begun.
    template <class Collection, class Element, class Convert = std::identity>
    static void Copy(const Collection& items, std::span<Element> array, int index, Convert convert = {}) {
        if (index < 0 || index > std::ssize(array))
            throw ArgumentOutOfRangeError("index", index, SR::ArgumentOutOfRange_Index);
        if (std::ssize(array) - index < items.Count())
            throw ArgumentError(SR::Arg_ArrayPlusOffTooSmall);
        for (const auto& item : items)
            array[index++] = convert(item);
    }

private:
    friend struct TableSerializer;

    /// Stays with its dictionary when that is copied or assigned to.
    struct OwnMutex {
        OwnMutex() = default;
        OwnMutex(const OwnMutex& /*other*/) {}
        OwnMutex& operator=(const OwnMutex& /*other*/) { return *this; }

        mutable std::recursive_mutex mutex;
    };

    static bool ValuesEqual(const TValue& left, const TValue& right) {
        return DefaultEquality<TValue>::Equals(left, right);
    }

    void Insert(TKey key, TValue value, bool add) {
        const int hash = Table::HashOf(key);
        if (const int present = this->FindEntry(key, hash); present >= 0) {
            if (add)
                throw ArgumentError(SR::Argument_AddingDuplicate);
            entriesValue[present] = std::move(value);
            ++version;
        } else if (freeCount > 0) {
            --freeCount;
            this->Fill(std::exchange(freeList, entriesNext[freeList]), hash, std::move(key), std::move(value));
        } else {
            this->Fill(this->FreshSlot(), hash, std::move(key), std::move(value));
        }
    }

    /// The removed slots, chained through `entriesNext` from the last removed.
    int freeCount = 0;
    int freeList = -1;
    OwnMutex syncRoot;
};

} // namespace com::mirvok::orvanes
