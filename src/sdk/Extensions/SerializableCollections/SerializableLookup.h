#pragma once

#include "sdk/Extensions/SerializableCollections/EnumeratorIterator.h"
#include "sdk/Extensions/SerializableCollections/HashTable.h"

#include <span>

namespace com::mirvok::orvanes {

/// A map from one key to many elements that is stored as its live table; see TableSerializer. Every Add appends, and
/// elements go only all at once. Enumerating it gives a grouping for each key, in the order in which they first came.
template <class TKey, class TElement, class TComparer = DefaultEquality<TKey>>
class SerializableLookup : public HashTable<TKey, TElement, TComparer>,
                           public Enumerable<SerializableLookup<TKey, TElement, TComparer>> {
    using Table = HashTable<TKey, TElement, TComparer>;

public:
    /// The elements that a key had at one moment, oldest first. Reading them raises once the lookup has changed.
    class LookupCollection : public Enumerable<LookupCollection> {
    public:
        class Enumerator {
        public:
            explicit Enumerator(LookupCollection collection) : collection(std::move(collection)) {}

            bool MoveNext() {
                if (next == collection.Count())
                    return false;
                collection.lookup->RequireVersion(collection.madeAtVersion);
                slot = collection.indexes[next++];
                return true;
            }
            const TElement& Current() const { return collection.lookup->entriesValue.at(slot); }
            [[noreturn]] static void Reset() { throw NotSupportedError(); }

        private:
            LookupCollection collection;
            int next = 0;
            int slot = -1;
        };

        LookupCollection(const SerializableLookup& lookup, const TKey& key)
            : lookup(&lookup), madeAtVersion(lookup.version), indexes(lookup.FindEntries(key)) {
            std::ranges::reverse(indexes);
        }

        int Count() const { return static_cast<int>(indexes.size()); }
        static bool IsReadOnly() { return true; }
        Enumerator GetEnumerator() const { return Enumerator(*this); }

        bool Contains(const TElement& element) const {
            return std::ranges::any_of(
                *this, [&](const auto& held) { return DefaultEquality<TElement>::Equals(held, element); });
        }

        /// Raises where the array ends; what came before has been written.
        void CopyTo(std::span<TElement> array, int arrayIndex) const {
            lookup->RequireVersion(madeAtVersion);
            for (const TElement& element : *this) {
                if (arrayIndex < 0 || arrayIndex >= std::ssize(array))
                    throw std::out_of_range("the index lies outside the array");
                array[arrayIndex++] = element;
            }
        }

        [[noreturn]] static void Add(const TElement& /*element*/) { Clear(); }
        [[noreturn]] static void Remove(const TElement& /*element*/) { Clear(); }
        [[noreturn]] static void Clear() { throw NotSupportedError(); }

    private:
        const SerializableLookup* lookup;
        unsigned madeAtVersion;
        std::vector<int> indexes;
    };

    /// A key with whatever elements it has when they are asked for.
    class Grouping : public Enumerable<Grouping> {
    public:
        Grouping(const SerializableLookup& lookup, TKey key) : lookup(&lookup), key(std::move(key)) {}

        const TKey& Key() const { return key; }
        auto GetEnumerator() const { return typename LookupCollection::Enumerator((*lookup)[key]); }

    private:
        const SerializableLookup* lookup;
        TKey key;
    };

    class Enumerator {
    public:
        explicit Enumerator(const SerializableLookup& lookup) : lookup(&lookup) {}

        bool MoveNext() {
            while (++slot < lookup->count)
                if (lookup->IsOldestOfItsKey(slot))
                    return true;
            return false;
        }
        Grouping Current() const { return Grouping(*lookup, lookup->entriesKey.at(slot)); }
        [[noreturn]] static void Reset() { throw NotSupportedError(); }

    private:
        const SerializableLookup* lookup;
        int slot = -1;
    };

    SerializableLookup() : SerializableLookup(0) {}
    explicit SerializableLookup(int capacity, bool forceSize = false) : Table(capacity, forceSize) {}

    /// Of elements, and not of keys.
    int Count() const { return this->count; }
    Enumerator GetEnumerator() const { return Enumerator(*this); }
    /// Empty if the key is absent.
    LookupCollection operator[](const TKey& key) const { return LookupCollection(*this, key); }
    bool Contains(const TKey& key) const { return this->FindEntry(key) >= 0; }

    /// The key's newest element; `element` is made empty if there is none.
    bool TryGetValue(const TKey& key, TElement& element) const {
        const int slot = this->FindEntry(key);
        element = slot < 0 ? TElement() : this->entriesValue[slot];
        return slot >= 0;
    }

    void Add(TKey key, TElement element) {
        const int hash = Table::HashOf(key);
        this->Fill(this->FreshSlot(), hash, std::move(key), std::move(element));
    }

    void Clear() { this->ClearSlots(); }

    /// Shrinks the capacity to exactly Count, and puts each key's slots side by side.
    void TrimExcess() {
        SerializableLookup trimmed(Count(), true);
        for (const Grouping& grouping : *this)
            for (const TElement& element : grouping)
                trimmed.Add(grouping.Key(), element);
        trimmed.version = this->version;
        *this = std::move(trimmed);
    }

private:
    /// The next older slot with the same key, or -1: a chain runs from the newest to the oldest.
    int Older(int slot) const {
        return this->FindFrom(this->entriesNext[slot], this->entriesKey[slot], this->entriesHashCode[slot]);
    }

    bool IsOldestOfItsKey(int slot) const { return Older(slot) < 0; }

    /// Newest first.
    std::vector<int> FindEntries(const TKey& key) const {
        std::vector<int> slots;
        for (int slot = this->FindEntry(key); slot >= 0; slot = Older(slot))
            slots.push_back(slot);
        return slots;
    }
};

} // namespace com::mirvok::orvanes
