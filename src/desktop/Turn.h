#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Box.h"

#include <cstdint>

namespace desktop {

/// A texture turned, scaled or mirrored into window pixels. Both hold words 0xAARRGGBB, with straight alpha.
struct TurnedPixels {
    const std::uint32_t* source = nullptr;
    int sourcePitch = 0; ///< In words.
    glm::ivec2 sourceSize{0};
    bool opaque = false; ///< The source's alpha is to be taken as full, whatever its words hold.

    std::uint32_t* target = nullptr;
    int targetPitch = 0; ///< In words. The target's first word is the window pixel at the corner of `reach`.
    engine::Box reach;   ///< The window pixels to fill, on whole pixels.
    engine::Pixel tint{255, 255, 255, 255};

    /// The point of the source, in its pixels, that lies at a point p of the window: origin + p.x along + p.y down.
    engine::Vec2 origin{0};
    engine::Vec2 along{1, 0};
    engine::Vec2 down{0, 1};
};

/// Fills every pixel of the reach with the source sampled bilinearly at its middle, tinted. Beyond its edges the source
/// is clear.
void TurnPixels(const TurnedPixels& pixels);

} // namespace desktop
