#pragma once

#include "engine/graphics/RenderDevice.h"

#include <cstdint>
#include <unordered_map>

namespace engine {

/// The textures of the characters drawn lately, each at its real size on the screen.
class GlyphCache {
public:
    struct Glyph {
        std::shared_ptr<const Texture> texture; ///< Empty for a blank.
        Vec2 offset{0};                         ///< Of its top left corner from the pen.
    };

    explicit GlyphCache(RenderDevice& device) : device(device) {}

    /// Good until the next call.
    const Glyph& Get(char32_t character, float pixelSize, bool bold);

private:
    using Glyphs = std::unordered_map<std::uint64_t, Glyph>;

    RenderDevice& device;
    /// When the recent ones fill up they become the older ones, and the older ones are dropped.
    Glyphs recent;
    Glyphs older;
};

} // namespace engine
