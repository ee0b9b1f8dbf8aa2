#pragma once

#include "engine/core/Service.h"
#include "engine/graphics/Bitmap.h"

#include <optional>

namespace engine {

/// One character, in white on clear.
struct GlyphImage {
    Bitmap bitmap;
    Vec2 offset{0}; ///< Of its top left corner from the pen on the baseline, with y down.
};

/// The one typeface in which all text is set.
class Font : public Service<Font> {
public:
    virtual ~Font() = default;

    /// How far a character moves the pen, as a fraction of the font size; nothing if the font lacks it. It is the same
    /// at every size, so lines break alike in every window.
    virtual std::optional<float> Advance(char32_t character) = 0;
    virtual GlyphImage Rasterize(char32_t character, float pixelSize, bool bold) = 0;
};

} // namespace engine
