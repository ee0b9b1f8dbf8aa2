/*
 * Keeps strokes as segments in local coordinates and draws them into a bitmap at screen
 * resolution. Paint inks just the segments that the sheet lacks and uploads it again only then.
 * When the rectangle's size in pixels changes, it starts an empty sheet and inks all segments
 * anew, so strokes stay sharp.
 */
#include "engine/ui/Sketch.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {
namespace {

/// Draws a line with round ends and soft edges, in the sheet's pixels.
void Ink(Bitmap& sheet, Vec2 from, Vec2 to, float radius, const Sketch::Pen& pen) {
    const Box all = Box::At({0, 0}, {sheet.width, sheet.height});
    // Only pixels that the line can touch are visited: its bounds, widened by the radius and a
    // pixel for the soft edge, and cut to the sheet.
    const Box reach = Box::Around((from + to) / 2.0F, glm::abs(to - from) + 2 * (radius + 1)).Snapped().Overlap(all);
    const Vec2 line = to - from;
    // A dot has no length; the lower limit avoids dividing by zero and leaves a round spot.
    const float lengthSquared = std::max(glm::dot(line, line), 1e-6F);
    for (auto y = static_cast<int>(reach.y); y < static_cast<int>(reach.End().y); ++y) {
        for (auto x = static_cast<int>(reach.x); x < static_cast<int>(reach.End().x); ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5F - from;
            const float along = std::clamp(glm::dot(offset, line) / lengthSquared, 0.0F, 1.0F);
            // The edge fades over one pixel: with a radius of 4, the cover is 1 up to a distance
            // of 3.5, 0.5 at 4 and 0 from 4.5.
            const float cover = std::min(radius + 0.5F - glm::length(offset - line * along), 1.0F);
            if (cover <= 0)
                continue;
            const Color under = ToColor(sheet.At(x, y));
            sheet.At(x, y) = ToPixel(pen.erases ? under.WithAlpha(under.a * (1 - cover))
                                                : Over(pen.color.WithAlpha(pen.color.a * cover), under));
        }
    }
}

} // namespace

void Sketch::BeginStroke(Vec2 point, const Pen& pen) {
    const Vec2 local = ToLocal(point);
    segments.push_back({local, local, pen});
}

void Sketch::ExtendStroke(Vec2 point) {
    const Vec2 local = ToLocal(point);
    // A pointer that rests adds nothing. Starting at the last end with the same pen joins the
    // pieces into one stroke.
    if (!segments.empty() && local != segments.back().to)
        segments.push_back({segments.back().to, local, segments.back().pen});
}

void Sketch::Clear() {
    segments.clear();
    sheet = {};
    // `inked` keeps its old count here, but without a texture the next Paint that has segments
    // makes a new sheet and resets it.
    texture = nullptr;
}

void Sketch::Paint(Painter& painter) {
    const Box box = painter.placement.box;
    if (segments.empty() || box.IsEmpty())
        return;
    const float scale = painter.placement.pixelScale;
    if (const Vec2 pixels = glm::max(Snap(box.Size() * scale), Vec2(1)); !texture || texture->size != pixels) {
        sheet = Bitmap(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        inked = 0;
    }
    if (inked < segments.size()) {
        for (; inked < segments.size(); ++inked) {
            const auto& [from, to, pen] = segments[inked];
            Ink(sheet, (from - box.Corner()) * scale, (to - box.Corner()) * scale, pen.width * scale / 2, pen);
        }
        texture = painter.Upload(sheet);
    }
    painter.Place(texture, box, color);
}

Vec2 Sketch::ToLocal(Vec2 point) const {
    return Canvas::Locate(Object()).ToLocal(Screen::Get().Flip(point));
}

} // namespace engine
