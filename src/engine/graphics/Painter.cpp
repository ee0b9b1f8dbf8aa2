/*
 * Turns drawing calls in local coordinates into window quads for the DrawList. Sprites pass
 * through Picture, which fetches a rendition of the right pixel size; glyphs and uploaded textures
 * go through Place, and QuadOf applies the placement to all of them. In a rehearsal only Picture
 * has an effect, asking the cache for what would be needed.
 */
#include "engine/graphics/Painter.h"

#include "engine/assets/Picture.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/PictureCache.h"
#include "engine/text/GlyphCache.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void Painter::Fill(const Box& box, Color color) {
    Quad quad = QuadOf(box, box.Size() * placement.pixelScale, color);
    // Rounds both edges on their own, so that fills sharing an edge leave no gap: 10.4 to 20.6
    // becomes 10 to 21, where rounding corner and size would end at 20. A turned box has no
    // upright edges to round.
    if (quad.angle == 0)
        quad.box = box.Through(placement.pose).Snapped();
    Add(std::move(quad));
}

void Painter::AsDrawn(Sprite sprite, Color color) {
    // Rounding each edge where it lies on the page keeps layers that meet there from drifting a pixel apart.
    const PageRect& home = sprite.Source()->box;
    const Box scaled = Box::At(Vec2(home.x, home.y) * Detail(), Vec2(home.width, home.height) * Detail());
    Picture(sprite, sprite.Bounds(), scaled.Snapped().Size(), 0, color);
}

void Painter::Stretched(Sprite sprite, const Box& box, Color color) {
    const bool sliced = sprite.Source()->slice != SliceBorders{};
    Picture(sprite, box, Snap(box.Size() * Detail()), sliced ? Detail() : 0, color);
}

void Painter::Glyph(char32_t character, float fontSize, bool bold, Vec2 pen, Color color) {
    if (mode == Mode::Rehearsal || color.a <= 0)
        return;
    const float detail = Detail();
    const GlyphCache::Glyph& glyph = glyphs.Get(character, fontSize * detail, bold);
    // The glyph is made at window size and divided back into local units: at a detail of 1.5, font
    // size 20 is made at 30, and an offset of 3 pixels becomes 2.
    if (glyph.texture)
        Place(glyph.texture, Box::At(pen + glyph.offset / detail, glyph.texture->size / detail), color);
}

void Painter::Place(std::shared_ptr<const Texture> texture, const Box& box, Color color) {
    Quad quad = QuadOf(box, texture->size, color);
    quad.texture = std::move(texture);
    Add(std::move(quad));
}

float Painter::Detail() const {
    const Vec2 scale = glm::abs(placement.pose.scale) / placement.pixelScale;
    if (scale == Vec2(1))
        return placement.pixelScale;
    const float toleratedEnlargement = 1.15F;
    // Steps are factors of the square root of 2. A scale of 1.5 gives 2 * log2(1.5 / 1.15) = 0.77,
    // rounded up to 1, so the texture is made 1.41 times as large and enlarged by 1.06. The clamp
    // keeps the factor between 1/4 and 2, also at a scale of 0, whose logarithm is minus infinity.
    const float halfOctaves = std::ceil(2 * std::log2(std::max(scale.x, scale.y) / toleratedEnlargement));
    return placement.pixelScale * std::exp2(std::clamp(halfOctaves, -4.0F, 2.0F) / 2);
}

void Painter::Picture(Sprite sprite, const Box& box, Vec2 pixels, float borderScale, Color color) {
    if (box.IsEmpty())
        return;
    pixels = glm::max(pixels, Vec2(1));
    const Rendition rendition{sprite.Source(), static_cast<int>(pixels.x), static_cast<int>(pixels.y), borderScale};
    if (mode == Mode::Rehearsal) {
        // Comes before the visibility tests, so a picture that is still transparent or clipped
        // away is prepared too.
        pictures.Foresee(rendition);
        return;
    }
    Quad quad = QuadOf(box, pixels, color);
    // Tested before the cache is asked, so that unseen pictures are not requested.
    if (quad.color.a == 0 || quad.Bounds().IsEmpty())
        return;
    quad.texture = pictures.Get(rendition, mode == Mode::Live);
    if (quad.texture)
        list.Add(std::move(quad));
    else
        list.AddGap(quad.Bounds());
}

Quad Painter::QuadOf(const Box& box, Vec2 pixels, Color color) const {
    const Pose& pose = placement.pose;
    const Vec2 exactSize = box.Size() * glm::abs(pose.scale);
    const Vec2 middle = pose.ToOuter(Vec3(box.Middle(), 0));
    const Vec2 misfit = glm::abs(exactSize - pixels);
    // An exact width of 100.4 takes a texture of 101 one for one; 150 is too far from 106 and is
    // stretched.
    const Vec2 size = std::max(misfit.x, misfit.y) <= 1 ? pixels : Snap(exactSize);
    return {.box = Box::At(Snap(middle - exactSize / 2.0F), size),
            .clip = placement.clip,
            .color = ToPixel(Multiply(color, placement.tint)),
            .angle = std::fmod(pose.angle, 360.0F),
            .mirrorX = pose.scale.x < 0,
            .mirrorY = pose.scale.y < 0};
}

void Painter::Add(Quad quad) {
    if (mode != Mode::Rehearsal)
        list.Add(std::move(quad));
}

} // namespace engine
