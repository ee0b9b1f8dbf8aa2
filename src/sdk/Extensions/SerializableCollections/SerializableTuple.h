#pragma once

#include "sdk/Extensions/SerializableCollections/DefaultEquality.h"

#include <fmt/format.h>

#include <tuple>

namespace com::mirvok::orvanes {

/// Two, three or four items with a hash code that may be stored, so that they can be the key of a table.
template <class... Items>
requires(sizeof...(Items) >= 2 && sizeof...(Items) <= 4) class SerializableTuple {
public:
    SerializableTuple() = default;
    SerializableTuple(Items... items) : items(std::move(items)...) {}

    const auto& Item1() const { return std::get<0>(items); }
    const auto& Item2() const { return std::get<1>(items); }
    const auto& Item3() const { return std::get<2>(items); }
    const auto& Item4() const { return std::get<3>(items); }

    bool Equals(const SerializableTuple& other) const {
        return [&]<std::size_t... index>(std::index_sequence<index...>) {
            return (DefaultEquality<Items>::Equals(std::get<index>(items), std::get<index>(other.items)) && ...);
        }
        (std::index_sequence_for<Items...>());
    }
    bool operator==(const SerializableTuple& other) const { return Equals(other); }

    std::int32_t GetHashCode() const {
        return std::apply([](const Items&... item) { return Combine(DefaultEquality<Items>::GetHashCode(item)...); },
                          items);
    }

    /// "(1, a)"
    std::string ToString() const {
        std::string text;
        std::apply([&](const Items&... item) { ((text += fmt::format(", {}", item)), ...); }, items);
        return '(' + text.substr(2) + ')';
    }

private:
    friend struct TableSerializer;

    static std::int32_t Combine(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * 33) ^ b;
    }
    static std::int32_t Combine(std::int32_t a, std::int32_t b, std::int32_t c) { return Combine(Combine(a, b), c); }
    static std::int32_t Combine(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
        return Combine(Combine(a, b), Combine(c, d));
    }

    std::tuple<Items...> items;
};

} // namespace com::mirvok::orvanes
