#pragma once

#include "engine/graphics/Bitmap.h"

#include <vector>

namespace engine {

/// A rectangle of a bitmap's pixels.
struct Patch {
    int x = 0, y = 0, width = 0, height = 0;
    /// Every pixel in it has full alpha, so it can be copied rather than blended.
    bool opaque = false;

    bool operator==(const Patch&) const = default;
};

/// Rectangles that hold every pixel of `bitmap` that is not fully transparent, and none of each other's. They are made
/// of square tiles `tile` pixels a side (smaller at the right and bottom edges), which are left out where transparent
/// and joined with their neighbours of the same kind, first along rows and then down columns.
std::vector<Patch> CoverOf(const Bitmap& bitmap, int tile);

/// The smallest rectangle around all of them; empty for none.
Patch Around(const std::vector<Patch>& patches);

} // namespace engine
