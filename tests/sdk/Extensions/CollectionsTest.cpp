/*
 * Pins down the serializable hash tables: their growth, their stored JSON form, their errors and
 * the rules for enumerators. Two long random runs compare a dictionary and a lookup with standard
 * containers, passing them through JSON text on the way. Other tests fix the exact slot layout,
 * feed in damaged tables and check that a refused load or call leaves the table unchanged. The
 * untyped wrapper and the tuple used as a key are covered as well.
 */
#include "sdk/Extensions/SerializableCollections/DebugViews.h"
#include "sdk/Extensions/SerializableCollections/Examples.h"
#include "sdk/Extensions/SerializableCollections/TableSerializer.h"
#include "sdk/Extensions/SerializableCollections/UntypedDictionary.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace com::mirvok::orvanes {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::Field;
using testing::StrEq;
using testing::Throws;
using testing::ThrowsMessage;

// Collects the items in enumeration order, so that slot order can be checked too.
template <class Range>
auto Listed(const Range& range) {
    std::vector<std::ranges::range_value_t<Range>> items;
    std::ranges::copy(range, std::back_inserter(items));
    return items;
}

// Goes through JSON text and not just a JSON value, so that the table is rebuilt from what a file
// would hold.
template <class Table>
Table Reloaded(const Table& table) {
    return json::parse(json(table).dump()).get<Table>();
}

TEST(HashHelpers, FollowThePrimeRuleUpToTheLargestArray) {
    EXPECT_EQ(HashHelpers::Primes().size(), 104U);
    EXPECT_EQ(HashHelpers::GetMinPrime(), 3);
    EXPECT_EQ(HashHelpers::Primes()[102], 2050765853);
    // The result need not be a prime: this even number comes back unchanged.
    EXPECT_EQ(HashHelpers::GetPrime(2146435070), 2146435070);
    // Twice 1500000000 does not fit in 32 signed bits, so growth stops at the limit. A table
    // already at the limit cannot grow and throws.
    EXPECT_EQ(HashHelpers::ExpandPrime(1500000000), HashHelpers::MaxPrimeArrayLength);
    EXPECT_THROW(HashHelpers::ExpandPrime(HashHelpers::MaxPrimeArrayLength), ArgumentError);

    SerializableDictionary<int, int> dictionary;
    std::set<int> capacities;
    for (int key = 0; key < 200; ++key) {
        dictionary.Add(key, 0);
        capacities.insert(dictionary.Capacity());
    }
    // Each growth doubles the capacity and takes the next prime in the table: 3 gives 6 and so 7,
    // 7 gives 14 and so 17, up to 394 and so 431.
    EXPECT_THAT(capacities, ElementsAre(3, 7, 17, 37, 89, 197, 431));
    EXPECT_EQ(decltype(dictionary)(5, true).Capacity(), 5);
    EXPECT_THAT([] { decltype(dictionary)(-1); }, ThrowsMessage<ArgumentError>(StrEq("Arg_HTCapacityOverflow")));
}

TEST(SerializableDictionary, AgreesWithAStandardMapThroughStoringAndLoading) {
    // The fixed seed makes a failure repeatable. With 300 keys over 60000 steps, slots are freed
    // and reused many times.
    std::mt19937 random(1);
    TestDictionary dictionary;
    std::map<std::string, int> model;
    for (int step = 0; step < 60000; ++step) {
        const std::string key = std::to_string(random() % 300);
        const unsigned choice = random() % 1000;
        int value = 0;
        if (choice < 450) {
            dictionary.Set(key, model[key] = step);
        } else if (choice < 800) {
            ASSERT_EQ(dictionary.Remove(key), model.erase(key) == 1);
        } else if (choice < 990) {
            ASSERT_EQ(dictionary.TryGetValue(key, value), model.contains(key));
            // A miss must leave 0 in value. The model is indexed only when it holds the key, since
            // operator[] would otherwise insert one and spoil the count.
            ASSERT_EQ(value, model.contains(key) ? model[key] : 0);
        } else if (choice < 994) {
            dictionary.TrimExcess();
            // Trimming goes down to the exact count and does not round up to a prime.
            ASSERT_EQ(dictionary.Capacity(), dictionary.Count());
        } else if (choice < 999) {
            dictionary = Reloaded(dictionary);
            std::map<std::string, int> content;
            for (const auto& [heldKey, held] : dictionary)
                content[heldKey] = held;
            // Comparing as maps ignores slot order. A key held twice would collapse into one here,
            // but the count check after each step would then fail.
            ASSERT_EQ(content, model);
        } else {
            dictionary.Clear();
            model.clear();
        }
        ASSERT_EQ(dictionary.Count(), std::ssize(model));
    }
}

TEST(SerializableDictionary, StoresItsLiveTableAndReusesTheLastFreedSlot) {
    SerializableDictionary<int, std::optional<std::string>> dictionary;
    dictionary.Add(1, "a");
    dictionary.Add(4, "b");
    dictionary.Add(2, std::nullopt);
    // Removing a pair needs the value to match as well as the key.
    EXPECT_FALSE(dictionary.Remove({1, "b"}));
    EXPECT_TRUE(dictionary.Remove({1, "a"}));
    // With three buckets, keys 1 and 4 share bucket 1 and key 2 has bucket 2. Removing 1 leaves
    // slot 0 with hash code -1 and default contents, as head of the free list. The stored count of
    // 3 includes that free slot, so the live count is 3 - 1 = 2.
    EXPECT_EQ(json(dictionary), json::parse(R"({"buckets": [-1, 1, 2], "count": 3, "entriesHashCode": [-1, 4, 2],
        "entriesNext": [-1, -1, -1], "entriesKey": [0, 4, 2], "entriesValue": [null, "b", null],
        "freeCount": 1, "freeList": 0})"));
    dictionary = Reloaded(dictionary);
    dictionary.Remove(4);
    dictionary.Add(8, "c");
    dictionary.Add(9, "d");
    // Removing 4 frees slot 1 ahead of slot 0, so 8 goes into slot 1 and 9 into slot 0. Keys are
    // listed by slot, not by time of addition, and the free list has survived the reload.
    EXPECT_THAT(Listed(dictionary.Keys()), ElementsAre(9, 8, 2));
    EXPECT_TRUE(dictionary.Values().Contains(std::nullopt));
    // Hash codes are part of the stored form, so the string hash is held to a fixed value.
    EXPECT_EQ(DefaultEquality<std::string>::GetHashCode("a"), static_cast<std::int32_t>(0xE40C292C));
}

TEST(SerializableDictionary, RefusesADamagedTableAndSurvivesAnyChangedNumber) {
    SerializableDictionary<int, int> sound;
    // Growing to seven slots puts 1, 8 and 15 into one bucket, as each leaves remainder 1.
    // Removing 3 then frees slot 3, which gives the damage below both a chain and a free list to
    // break.
    for (const int key : {1, 8, 15, 3, 4})
        sound.Add(key, key);
    sound.Remove(3);

    // In a merge patch null deletes the member, so that case is a table without buckets.
    // 4294967301 is 2^32 + 5 and would pass for the true count of 5 if cut to 32 bits. The last
    // case turns the chain of slots 2, 1, 0 into a loop.
    for (const char* damage :
         {R"({"count": 8})", R"({"count": 4})", R"({"freeCount": 2})", R"({"freeList": 0})", R"({"entriesKey": [1]})",
          R"({"buckets": null})", R"({"count": 4294967301})", R"({"entriesNext": [2, 0, 1, -1, -1, -1, -1]})"}) {
        json stored = sound;
        stored.merge_patch(json::parse(damage));
        auto target = sound;
        EXPECT_THROW(stored.get_to(target), DamagedTableError) << damage;
        // A failed load must not leave the target half overwritten.
        EXPECT_EQ(json(target), json(sound));
    }

    // Flattening gives every stored number its own path, so each can be replaced in turn. A
    // changed table may be refused, but one that loads must still work: removals and additions
    // have to finish, and key 19, which is not a multiple of 3 and so was set, must be found.
    const json flat = json(sound).flatten();
    for (const auto& field : flat.items())
        for (int number = -2; number <= 8; ++number) {
            json stored = flat;
            stored[field.key()] = number;
            try {
                auto loaded = stored.unflatten().get<decltype(sound)>();
                for (int key = 0; key < 20; ++key)
                    key % 3 == 0 ? void(loaded.Remove(key)) : loaded.Set(key, 0);
                EXPECT_TRUE(loaded.ContainsKey(19));
            } catch (const DamagedTableError&) {
            }
        }
}

TEST(SerializableDictionary, RaisesAndStaysAsItWas) {
    SerializableDictionary<std::optional<int>, int> dictionary;
    dictionary.Add(1, 10);
    // Taken before the failing calls and the trim, this enumerator shows that none of them counts
    // as a change, since it still moves afterwards.
    auto enumerator = dictionary.GetEnumerator();
    std::vector<int> room(1);

    EXPECT_THAT([&] { dictionary.Add(1, 11); }, ThrowsMessage<ArgumentError>(StrEq("Argument_AddingDuplicate")));
    EXPECT_THAT([&] { dictionary.Set(std::nullopt, 0); },
                Throws<ArgumentNullError>(Field(&ArgumentNullError::paramName, "key")));
    EXPECT_THROW(dictionary[2], KeyNotFoundError);
    // Index 2 lies past the end of a one-element array. Index 1 is a legal position but leaves no
    // room for the single value, hence the different error.
    EXPECT_THROW(dictionary.Values().CopyTo(room, 2), ArgumentOutOfRangeError);
    EXPECT_THAT([&] { dictionary.Values().CopyTo(room, 1); },
                ThrowsMessage<ArgumentError>(StrEq("Arg_ArrayPlusOffTooSmall")));
    EXPECT_THAT([&] { dictionary.Keys().Add(2); },
                ThrowsMessage<NotSupportedError>(StrEq("NotSupported_KeyCollectionSet")));
    dictionary.TrimExcess();

    // Before the first move the typed enumerator yields a default pair and does not throw.
    EXPECT_EQ(enumerator.Current().second, 0);
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current().second, 10);
    // Overwriting the value of an existing key is enough to invalidate the enumerator.
    dictionary.Set(1, 12);
    EXPECT_THAT([&] { enumerator.MoveNext(); },
                ThrowsMessage<InvalidOperationError>(StrEq("InvalidOperation_EnumFailedVersion")));
    EXPECT_THAT((IDictionaryDebugView<std::optional<int>, int>(&dictionary).Items()), ElementsAre(std::pair(1, 12)));
}

TEST(SerializableDictionary, EveryNaNIsOneKeyAsBothZerosAre) {
    const auto check = [](auto number) {
        using Number = decltype(number);
        const Number nan = std::numeric_limits<Number>::quiet_NaN();
        // The keys in a row differ in sign or payload bits, yet must hash and compare as one key.
        // With plain ==, a NaN would never equal itself and could not be found again.
        const Number namesakes[][3] = {{nan, -nan, std::nan("7")}, {0, -Number{0}, 0}};
        for (const auto& keys : namesakes) {
            SerializableDictionary<Number, Number> dictionary;
            dictionary.Add(keys[0], nan);
            for (const Number key : keys) {
                EXPECT_TRUE(dictionary.ContainsKey(key)) << key;
                EXPECT_THROW(dictionary.Add(key, 1), ArgumentError) << key;
            }
            EXPECT_EQ(dictionary.Count(), 1);
            EXPECT_TRUE(dictionary.ContainsValue(-nan));
        }
    };
    check(0.0);
    check(0.0F);
}

TEST(SerializableTables, TrimmedEmptyTheyHaveNoRoomUntilTheNextAdditionAndClearingThemIsNoChange) {
    // The lookup has no ContainsKey, so the test picks whichever query the table offers.
    const auto holdsOne = [](const auto& table) {
        if constexpr (requires { table.ContainsKey(1); })
            return table.ContainsKey(1);
        else
            return table.Contains(1);
    };
    const auto check = [&](auto table) {
        table.Add(1, 1);
        table.Clear();
        table.TrimExcess();
        EXPECT_EQ(table.Capacity(), 0);
        auto enumerator = table.GetEnumerator();
        table.Clear();
        EXPECT_FALSE(enumerator.MoveNext()) << "an empty table is not changed by a clear";
        // With capacity 0 there is no bucket to look in; the search must still answer no, and the
        // next addition must grow the table from nothing to 3.
        EXPECT_FALSE(holdsOne(table));
        table.Add(1, 1);
        EXPECT_EQ(table.Capacity(), 3);
        EXPECT_TRUE(holdsOne(table));
    };
    check(SerializableLookup<int, int>());
    check(SerializableDictionary<int, int>());

    SerializableDictionary<int, int> empty;
    std::vector<std::pair<int, int>> none(2);
    // An offset equal to the array size is allowed when there is nothing to copy.
    EXPECT_NO_THROW(empty.CopyTo(none, 2));
}

TEST(UntypedDictionary, ChecksTheTypesOfKeysValuesAndArrays) {
    SerializableDictionary<int, int> typed;
    // The wrapper works on the typed table it is given. Empty std::any objects play the part of
    // null.
    UntypedDictionary face(typed);
    IDictionary& dictionary = face;
    dictionary.Add(1, 10);
    EXPECT_EQ(std::any_cast<int>(dictionary[1]), 10);
    // Reading with a key of the wrong type is a plain miss, while writing with one throws.
    EXPECT_FALSE(dictionary[1.0].has_value());

    struct Refusal {
        std::any key;
        std::any value;
        const char* paramName;
    };
    // The second case has both a wrong key type and an empty value, and names the value: the check
    // for null comes before the check of the key type.
    for (const Refusal& each : {Refusal{{}, 1, "key"}, {2.0, {}, "value"}, {2.0, 1, "key"}, {2, 1.0, "value"}})
        EXPECT_THAT([&] { dictionary.Set(each.key, each.value); },
                    Throws<ArgumentError>(Field(&ArgumentError::paramName, each.paramName)));

    std::vector<DictionaryEntry> entries(1);
    std::vector<std::any> objects(1);
    dictionary.Pairs().CopyTo(std::span(entries), 0);
    dictionary.Values().CopyTo(std::span(objects), 0);
    EXPECT_EQ(std::any_cast<int>(entries[0].key), 1);
    EXPECT_EQ(std::any_cast<int>(objects[0]), 10);
    EXPECT_THAT([&] { dictionary.Keys().CopyTo(std::span(entries), 0); },
                ThrowsMessage<ArgumentError>(StrEq("Argument_InvalidArrayType")));

    const auto enumerator = dictionary.GetEnumerator();
    // Unlike the typed enumerator, this one throws when Current is read before the first move or
    // after the last.
    EXPECT_THROW(enumerator->Current(), InvalidOperationError);
    enumerator->MoveNext();
    EXPECT_EQ(std::any_cast<int>(std::any_cast<DictionaryEntry>(enumerator->Current()).value), 10);
    EXPECT_FALSE(enumerator->MoveNext());
    EXPECT_THROW(enumerator->Current(), InvalidOperationError);
}

TEST(SerializableLookup, AgreesWithListsByKeyThroughStoringAndLoading) {
    std::mt19937 random(2);
    TestLookup lookup;
    std::map<std::string, std::vector<int>> model;
    std::vector<std::string> keysInOrder;
    for (int step = 0; step < 20000; ++step) {
        const std::string key = std::to_string(random() % 40);
        const unsigned choice = random() % 1000;
        if (choice < 700) {
            // Indexing the model creates empty lists, so an empty list means that the lookup does
            // not hold the key. The order of first additions is noted here for the check after a
            // reload.
            if (model[key].empty())
                keysInOrder.push_back(key);
            lookup.Add(key, model[key].emplace_back(step % 5));
        } else if (choice < 980) {
            int newest = 0;
            // A missing key gives an empty collection and no error. TryGetValue returns the newest
            // value of a key, or 0 on a miss.
            ASSERT_EQ(Listed(lookup[key]), model[key]);
            ASSERT_EQ(lookup.TryGetValue(key, newest), !model[key].empty());
            ASSERT_EQ(newest, model[key].empty() ? 0 : model[key].back());
        } else if (choice < 987) {
            lookup.TrimExcess();
        } else if (choice < 997) {
            lookup = Reloaded(lookup);
            std::vector<std::string> keys;
            for (const auto& grouping : lookup)
                ASSERT_EQ(Listed(grouping), model[keys.emplace_back(grouping.Key())]);
            ASSERT_EQ(keys, keysInOrder);
        } else {
            lookup.Clear();
            model.clear();
            keysInOrder.clear();
        }
    }
}

TEST(SerializableLookup, ItsCollectionsAreSnapshotsThatNoticeAChange) {
    SerializableLookup<int, int> lookup;
    lookup.Add(7, 1);
    lookup.Add(7, 2);
    const auto elements = lookup[7];
    std::vector<int> room(3);
    EXPECT_THROW(elements.CopyTo(room, 2), std::out_of_range);
    // The copy stops when the array is full, so the first value has been written by the time it
    // throws. The dictionary's collections check the room first.
    EXPECT_THAT(room, ElementsAre(0, 0, 1));
    lookup.Add(7, 3);
    // The count was fixed when the collection was taken, so it stays 2; searching the contents
    // notices the addition and throws.
    EXPECT_EQ(elements.Count(), 2);
    EXPECT_THROW(elements.Contains(2), InvalidOperationError);

    json circular = lookup;
    // All three entries have key 7, so linking slot 0 to slot 2 closes their chain into a loop.
    circular["entriesNext"][0] = 2;
    EXPECT_THROW(circular.get_to(lookup), DamagedTableError);
}

TEST(SerializableTuple, HashesPrintsAndServesAsAStoredKey) {
    // Two hashes combine as first * 33 ^ second, and an int is its own hash: 1 * 33 = 33, and 33 ^
    // 2 = 35. Four items are combined as two pairs, whose hashes are then combined in the same
    // way.
    EXPECT_EQ(SerializableTuple(1, 2).GetHashCode(), 35);
    EXPECT_EQ(SerializableTuple(1, 2, 3).GetHashCode(), (35 * 33) ^ 3);
    EXPECT_EQ(SerializableTuple(1, 2, 3, 4).GetHashCode(), (35 * 33) ^ (3 * 33) ^ 4);

    using Key = SerializableTuple<int, std::string>;
    EXPECT_EQ(Key(1, "a").ToString(), "(1, a)");
    EXPECT_EQ(json(Key(1, "a")).dump(), R"({"item1":1,"item2":"a"})");
    using Four = SerializableTuple<int, int, int, std::string>;
    const auto four = json(Four(1, 2, 3, "d")).get<Four>();
    EXPECT_EQ(fmt::format("{}{}{}{}", four.Item1(), four.Item2(), four.Item3(), four.Item4()), "123d");
    SerializableDictionary<Key, int> dictionary;
    dictionary.Add(Key(1, "a"), 5);
    EXPECT_EQ(Reloaded(dictionary)[Key(1, "a")], 5);
    // Both items take part in equality, so sharing the first is not enough.
    EXPECT_FALSE(dictionary.ContainsKey(Key(1, "b")));
}

} // namespace
} // namespace com::mirvok::orvanes
