#pragma once

#include "sdk/Extensions/SerializableCollections/SerializableDictionary.h"
#include "sdk/Extensions/SerializableCollections/SerializableLookup.h"
#include "sdk/Extensions/SerializableCollections/SerializableTuple.h"

#include <nlohmann/json.hpp>

namespace com::mirvok::orvanes {

/// Stores the collections as JSON, field by field, so that `nlohmann::json(table)` and `json.get<Table>()` work.
/// Loading computes no hash code. It does check that the table holds together, and raises DamagedTableError if not,
/// leaving its target as it was.
struct TableSerializer {
    using Json = nlohmann::json;

    template <class Table>
    static void Store(Json& json, const Table& table) {
        ForEachField(table, [&](const char* name, const auto& field) { json[name] = Encode(field); });
    }

    template <class Table>
    static void Load(const Json& json, Table& target) {
        Table table;
        try {
            ForEachField(table, [&](const char* name, auto& field) { Decode(json.at(name), field); });
        } catch (const Json::exception& error) {
            throw DamagedTableError(error.what());
        }
        if constexpr (requires { table.freeList; })
            Check(Base(table), table.freeList, table.freeCount);
        else if constexpr (requires { table.Capacity(); })
            Check(Base(table), -1, 0);
        target = std::move(table);
    }

private:
    template <class K, class V, class C>
    static HashTable<K, V, C>& Base(HashTable<K, V, C>& table) {
        return table;
    }
    template <class K, class V, class C>
    static const HashTable<K, V, C>& Base(const HashTable<K, V, C>& table) {
        return table;
    }

    template <class Table, class Visitor>
    static void ForEachField(Table& table, Visitor visit) {
        if constexpr (requires { table.items; }) {
            std::apply(
                [&](auto&... item) {
                    int number = 0;
                    (visit(("item" + std::to_string(++number)).c_str(), item), ...);
                },
                table.items);
        } else {
            auto& base = Base(table);
            visit("buckets", base.buckets);
            visit("count", base.count);
            visit("entriesHashCode", base.entriesHashCode);
            visit("entriesNext", base.entriesNext);
            visit("entriesKey", base.entriesKey);
            visit("entriesValue", base.entriesValue);
        }
        if constexpr (requires { table.freeList; }) {
            visit("freeCount", table.freeCount);
            visit("freeList", table.freeList);
        }
    }

    template <class T>
    static Json Encode(const T& value) {
        if constexpr (Nullable<T>)
            return value ? Encode(*value) : Json();
        else
            return value;
    }

    template <class T>
    static Json Encode(const std::vector<T>& values) {
        Json array = Json::array();
        for (const T& value : values)
            array.push_back(Encode(value));
        return array;
    }

    template <class T>
    static void Decode(const Json& json, T& value) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
            Require(json.is_number_integer() && Json(json.get<T>()) == json, "a number is out of range");
        json.get_to(value);
    }

    template <class T>
    static void Decode(const Json& json, std::optional<T>& value) {
        if (!json.is_null())
            Decode(json, value.emplace());
    }

    template <class T>
    static void Decode(const Json& json, std::shared_ptr<T>& value) {
        if (!json.is_null())
            Decode(json, *(value = std::make_shared<T>()));
    }

    template <class T>
    static void Decode(const Json& json, std::vector<T>& values) {
        Require(json.is_array(), "a field is no array");
        values.clear();
        for (const Json& item : json)
            Decode(item, values.emplace_back());
    }

    static void Require(bool holds, const char* complaint) {
        if (!holds)
            throw DamagedTableError(complaint);
    }

    /// Every used slot must lie on exactly one chain: that of its hash code's bucket, or that of the free slots.
    template <class Table>
    static void Check(const Table& table, int freeList, int freeCount) {
        const std::size_t capacity = table.buckets.size();
        Require(table.entriesHashCode.size() == capacity && table.entriesNext.size() == capacity &&
                    table.entriesKey.size() == capacity && table.entriesValue.size() == capacity,
                "the arrays differ in length");
        Require(table.count >= 0 && table.count <= table.Capacity(), "the count does not fit the arrays");

        std::vector<bool> seen(table.count);
        const auto walk = [&](int slot, auto belongs) {
            int length = 0;
            for (; slot != -1; slot = table.entriesNext[slot], ++length) {
                Require(slot >= 0 && slot < table.count && !seen[slot], "a chain leaves the table or meets a chain");
                Require(belongs(slot), "a slot lies on the wrong chain");
                seen[slot] = true;
            }
            return length;
        };
        int live = 0;
        for (std::size_t bucket = 0; bucket < capacity; ++bucket)
            live += walk(table.buckets[bucket], [&](int slot) {
                const int hash = table.entriesHashCode[slot];
                return hash >= 0 && table.BucketOf(hash) == bucket && !IsEmpty(table.entriesKey[slot]);
            });
        const int free = walk(freeList, [&](int slot) { return table.entriesHashCode[slot] == Table::FREE; });
        Require(free == freeCount && live + free == table.count, "the chains do not hold every slot");
    }
};

template <class... Arguments>
void to_json(nlohmann::json& json, const SerializableDictionary<Arguments...>& table) {
    TableSerializer::Store(json, table);
}

template <class... Arguments>
void from_json(const nlohmann::json& json, SerializableDictionary<Arguments...>& table) {
    TableSerializer::Load(json, table);
}

template <class... Arguments>
void to_json(nlohmann::json& json, const SerializableLookup<Arguments...>& table) {
    TableSerializer::Store(json, table);
}

template <class... Arguments>
void from_json(const nlohmann::json& json, SerializableLookup<Arguments...>& table) {
    TableSerializer::Load(json, table);
}

template <class... Items>
void to_json(nlohmann::json& json, const SerializableTuple<Items...>& tuple) {
    TableSerializer::Store(json, tuple);
}

template <class... Items>
void from_json(const nlohmann::json& json, SerializableTuple<Items...>& tuple) {
    TableSerializer::Load(json, tuple);
}

} // namespace com::mirvok::orvanes
