/*
 * Rectangle arithmetic on whole pixels, where Right and Bottom lie one past the last pixel. Within
 * and Joined work on edges and go through Between, which turns anything without area into the zero
 * box.
 */
#pragma once

#include <algorithm>

namespace bake {

/// A rectangle in page pixels.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    static Box Between(int left, int top, int right, int bottom) {
        return right > left && bottom > top ? Box{left, top, right - left, bottom - top} : Box{};
    }

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    Box Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    // Boxes that merely touch share nothing: 0 to 10 and 10 to 20 give left 10, right 10, hence
    // the zero box.
    Box Within(const Box& other) const {
        return Between(std::max(x, other.x), std::max(y, other.y), std::min(Right(), other.Right()),
                       std::min(Bottom(), other.Bottom()));
    }

    Box Joined(const Box& other) const {
        // An empty box must not count, or joining the zero box would stretch the result to the
        // page's corner.
        if (Empty() || other.Empty())
            return Empty() ? other : *this;
        return Between(std::min(x, other.x), std::min(y, other.y), std::max(Right(), other.Right()),
                       std::max(Bottom(), other.Bottom()));
    }
};

inline constexpr Box page{0, 0, 1280, 1920};

} // namespace bake
