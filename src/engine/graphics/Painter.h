#pragma once

#include "engine/graphics/Placement.h"
#include "engine/graphics/RenderDevice.h"

namespace engine {

class DrawList;
class GlyphCache;
class PictureCache;

/// What a visual draws with. Boxes and points are in the local coordinates of `placement`, whose tint applies to all.
class Painter {
public:
    enum class Mode {
        Live,     ///< A picture that is still being decoded may be shown at another size.
        Exact,    ///< It may not.
        Rehearsal ///< Nothing is drawn, but the pictures are decoded ahead of need.
    };

    Painter(RenderDevice& device, PictureCache& pictures, GlyphCache& glyphs, DrawList& list, Mode mode)
        : device(device), pictures(pictures), glyphs(glyphs), list(list), mode(mode) {}

    Placement placement;

    void Fill(const Box& box, Color color);
    /// A sprite at its own size, around its pivot.
    void AsDrawn(Sprite sprite, Color color);
    /// A sprite stretched or nine-sliced to fill a box.
    void Stretched(Sprite sprite, const Box& box, Color color);
    /// One character, with the pen on the baseline.
    void Glyph(char32_t character, float fontSize, bool bold, Vec2 pen, Color color);

    /// For pixels that a visual makes itself. Best made at `placement.pixelScale`, where they are copied one for one.
    std::shared_ptr<const Texture> Upload(Bitmap bitmap, bool opaque = false) const {
        return device.Upload(std::move(bitmap), opaque);
    }
    void Place(std::shared_ptr<const Texture> texture, const Box& box, Color color = WHITE);

private:
    /// Window pixels per page pixel at which to make a texture: exact at rest, and in coarse steps otherwise so that
    /// an animated scale needs few of them.
    float Detail() const;
    void Picture(Sprite sprite, const Box& box, Vec2 pixels, float borderScale, Color color);
    /// The quad takes the size `pixels` if that is within a pixel of the true one, so that its texture stays sharp.
    Quad QuadOf(const Box& box, Vec2 pixels, Color color) const;
    void Add(Quad quad);

    RenderDevice& device;
    PictureCache& pictures;
    GlyphCache& glyphs;
    DrawList& list;
    Mode mode;
};

} // namespace engine
