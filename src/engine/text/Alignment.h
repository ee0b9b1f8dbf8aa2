#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace engine {

/// Where text lies in its box.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr std::array<std::string_view, 9> EnumNames(Alignment) {
    return {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
}

constexpr std::optional<Alignment> ParseAlignment(std::string_view name) {
    const auto names = EnumNames(Alignment{});
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<Alignment>(found - names.begin()));
}

/// As fractions of the box, from its top left.
inline Vec2 Fractions(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0F;
}

} // namespace engine
