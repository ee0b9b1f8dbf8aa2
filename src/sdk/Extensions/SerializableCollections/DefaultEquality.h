#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>

namespace com::mirvok::orvanes {

/// A pointer or an optional, which is empty when it holds nothing.
template <class T>
concept Nullable = requires(const T& value) {
    static_cast<bool>(value);
    *value;
};

template <class T>
constexpr bool IsEmpty(const T& value) {
    if constexpr (Nullable<T>)
        return !value;
    else
        return false;
}

/// How keys are compared unless a table is given another comparer. Hash codes are stored with their table, so they
/// depend on nothing but the value: pointers count as what they point to, and a class brings its own GetHashCode.
template <class T>
struct DefaultEquality {
    static std::int32_t GetHashCode(const T& value) {
        if constexpr (requires { value.GetHashCode(); }) {
            return value.GetHashCode();
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            std::uint32_t hash = 2166136261U; // FNV-1a.
            for (const char byte : IsEmpty(value) ? std::string_view() : std::string_view(value))
                hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
            return static_cast<std::int32_t>(hash);
        } else if constexpr (Nullable<T>) {
            return value ? DefaultEquality<std::remove_cvref_t<decltype(*value)>>::GetHashCode(*value) : 0;
        } else if constexpr (std::floating_point<T>) {
            // Equal numbers hash alike: both zeros, and every NaN as the usual quiet one.
            if (std::isnan(value))
                return Fold(std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN()));
            return Fold(value == 0 ? 0 : std::bit_cast<std::uint64_t>(static_cast<double>(value)));
        } else if constexpr (sizeof(T) > sizeof(std::int32_t)) {
            return Fold(static_cast<std::uint64_t>(value));
        } else {
            return static_cast<std::int32_t>(value);
        }
    }

    static bool Equals(const T& left, const T& right) {
        if (IsEmpty(left) || IsEmpty(right))
            return IsEmpty(left) == IsEmpty(right);
        if constexpr (std::convertible_to<T, std::string_view>)
            return std::string_view(left) == std::string_view(right);
        else if constexpr (Nullable<T>)
            return DefaultEquality<std::remove_cvref_t<decltype(*left)>>::Equals(*left, *right);
        else if constexpr (std::floating_point<T>)
            return left == right || (std::isnan(left) && std::isnan(right)); // A NaN key can be found again.
        else
            return left == right;
    }

private:
    static std::int32_t Fold(std::uint64_t bits) { return static_cast<std::int32_t>(bits ^ bits >> 32); }
};

} // namespace com::mirvok::orvanes
