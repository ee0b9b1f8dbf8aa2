#pragma once

#include "sdk/Extensions/Errors.h"
#include "sdk/Extensions/SerializableCollections/DefaultEquality.h"
#include "sdk/Extensions/SerializableCollections/HashHelpers.h"
#include "sdk/Extensions/SerializableCollections/SR.h"

#include <algorithm>

namespace com::mirvok::orvanes {

struct TableSerializer;

/// The table under the dictionary and the lookup: chained hashing over parallel arrays, which can be stored as they are
/// and work again as soon as they are loaded. An index into the entry arrays is a slot; -1 ends a chain.
template <class TKey, class TValue, class TComparer>
class HashTable {
public:
    using Key = TKey;
    using Value = TValue;
    using Comparer = TComparer;

    int Capacity() const { return static_cast<int>(buckets.size()); }

protected:
    friend struct TableSerializer;

    /// The hash code of a slot that is free.
    static constexpr int FREE = -1;

    /// The size is the next table prime or, with `forceSize`, exactly `capacity`.
    HashTable(int capacity, bool forceSize) { Resize(forceSize ? capacity : HashHelpers::GetPrime(capacity)); }

    static int HashOf(const TKey& key) {
        if (IsEmpty(key))
            throw ArgumentNullError("key");
        return TComparer::GetHashCode(key) & 0x7FFFFFFF;
    }

    std::size_t BucketOf(int hash) const { return static_cast<unsigned>(hash) % static_cast<unsigned>(buckets.size()); }

    /// The newest slot with that key, or -1.
    int FindEntry(const TKey& key) const { return FindEntry(key, HashOf(key)); }
    int FindEntry(const TKey& key, int hash) const {
        return buckets.empty() ? -1 : FindFrom(buckets[BucketOf(hash)], key, hash);
    }

    /// The same along a chain, from `slot` on.
    int FindFrom(int slot, const TKey& key, int hash) const {
        // Comparing two numbers is cheaper than fetching a hash code from another array.
        while (slot >= 0 && !((std::is_integral_v<TKey> || entriesHashCode[slot] == hash) &&
                              TComparer::Equals(entriesKey[slot], key)))
            slot = entriesNext[slot];
        return slot;
    }

    /// Takes the first slot that was never used, growing the table if there is none.
    int FreshSlot() {
        if (count == Capacity())
            Resize(HashHelpers::ExpandPrime(count));
        return count++;
    }

    void Fill(int slot, int hash, TKey key, TValue value) {
        entriesHashCode[slot] = hash;
        entriesKey[slot] = std::move(key);
        entriesValue[slot] = std::move(value);
        Link(slot);
        ++version;
    }

    void Resize(int newSize, bool forceNewHashCodes = false) {
        const auto size = static_cast<std::size_t>(newSize);
        entriesHashCode.resize(size);
        entriesNext.resize(size, -1);
        entriesKey.resize(size);
        entriesValue.resize(size);
        buckets.assign(size, -1);
        for (int slot = 0; slot < count; ++slot) {
            if (entriesHashCode[slot] == FREE)
                continue;
            if (forceNewHashCodes)
                entriesHashCode[slot] = HashOf(entriesKey[slot]);
            Link(slot);
        }
    }

    /// Keeps the capacity. A table that was never filled does not count as changed.
    void ClearSlots() {
        if (count == 0)
            return;
        std::ranges::fill(buckets, -1);
        std::fill_n(entriesHashCode.begin(), count, 0);
        std::fill_n(entriesNext.begin(), count, 0);
        std::fill_n(entriesKey.begin(), count, TKey());
        std::fill_n(entriesValue.begin(), count, TValue());
        count = 0;
        ++version;
    }

    void RequireVersion(unsigned expected) const {
        if (version != expected)
            throw InvalidOperationError(SR::InvalidOperation_EnumFailedVersion);
    }

    /// The slot at the head of each chain.
    std::vector<int> buckets;
    /// The slots used so far, live and free.
    int count = 0;
    std::vector<int> entriesHashCode;
    std::vector<int> entriesNext;
    std::vector<TKey> entriesKey;
    std::vector<TValue> entriesValue;
    /// Counts the changes of content, so that an enumeration can tell. Not stored.
    unsigned version = 0;

private:
    void Link(int slot) {
        int& head = buckets[BucketOf(entriesHashCode[slot])];
        entriesNext[slot] = head;
        head = slot;
    }
};

} // namespace com::mirvok::orvanes
