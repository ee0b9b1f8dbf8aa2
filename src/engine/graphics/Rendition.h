#pragma once

#include "engine/graphics/Bitmap.h"

#include <compare>

namespace engine {

struct PictureSprite;

/// A sprite at the size at which it is shown, so that drawing it is a plain copy.
struct Rendition {
    const PictureSprite* sprite = nullptr;
    int width = 0;
    int height = 0;
    /// The scale of its nine-slice borders; 0 stretches the sprite as a whole.
    float borderScale = 0;

    /// Reads the sprite's file, on any thread. Raises if it is missing or damaged.
    Bitmap Decode() const;

    auto operator<=>(const Rendition&) const = default; // NOLINT(modernize-use-nullptr): nothing to replace.
};

} // namespace engine
