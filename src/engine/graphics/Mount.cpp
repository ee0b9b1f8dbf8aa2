/*
 * Paints the margins around the page. Weave makes one square of patterned cloth from FanDistance,
 * Paint keeps it as a texture and lays it over up to four margins, then draws the frame as nested
 * rectangles of which only the rims remain visible.
 */
#include "engine/graphics/Mount.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Color WAVE{0.17F, 0.17F, 0.38F, 1};
constexpr Color GOLD{0.91F, 0.73F, 0.42F, 0.7F};
constexpr float WAVE_RADIUS = 56; ///< In page pixels.
constexpr float RINGS = 4;
constexpr int TILE_RADII = 4; ///< The side of the square that repeats.

/// The distance from the middle of the fan that shows at a point, in radii. Each row of fans overlaps the one above.
float FanDistance(float x, float y) {
    // Begins with the lowest row that can reach the point and climbs, so the first disc that holds
    // it is the one on top. Odd rows are shifted by one radius.
    for (int row = static_cast<int>(y * 2) + 2;; --row) {
        const float across = std::remainder(x + static_cast<float>(row & 1), 2.0F);
        const float down = y - static_cast<float>(row) / 2;
        if (const float distance = std::sqrt(across * across + down * down); distance <= 1)
            return distance;
    }
}

Bitmap Weave(int radius) {
    Bitmap tile(TILE_RADII * radius, TILE_RADII * radius);
    const auto pixelsPerRadius = static_cast<float>(radius);
    for (int y = 0; y < tile.height; ++y) {
        for (int x = 0; x < tile.width; ++x) {
            // The pattern repeats every 2 radii across and every radius down, so only that corner
            // is computed. The loops run row by row, which means the pixel copied from is already
            // filled.
            if (y >= radius || x >= 2 * radius) {
                tile.At(x, y) = tile.At(x % (2 * radius), y % radius);
                continue;
            }
            const Vec2 point = (Vec2(x, y) + 0.5F) / pixelsPerRadius;
            const float rings = FanDistance(point.x, point.y) * RINGS;
            // The line lies 0.17 of a ring inside each ring's outer edge. At radius 64, `rings` of
            // 1.83 is right on it, while 1.5 is 0.33 / 4 * 64 = 5.3 pixels off and stays plain.
            const float fromRing = std::abs(std::ceil(rings) - rings - 0.17F) / RINGS * pixelsPerRadius;
            tile.At(x, y) = ToPixel(Over(WAVE.WithAlpha(std::clamp(1.1F - fromRing, 0.0F, 1.0F) * 0.7F), INK));
        }
    }
    return tile;
}

} // namespace

void Mount::Paint(Painter& painter, const Box& viewport, const Box& page, float pixelScale) {
    if (page.Contains(viewport))
        return;
    const int radius = std::max(static_cast<int>(WAVE_RADIUS * pixelScale), 16);
    const auto side = static_cast<float>(TILE_RADII * radius);
    // Woven again only when the rounded radius changes, as it is computed pixel by pixel.
    if (!cloth || cloth->size.x != side)
        cloth = painter.Upload(Weave(radius), true);

    const Vec2 end = viewport.End();
    // Top and bottom take the full width and the sides only the page's height, so the corners are
    // not painted twice.
    const Box margins[] = {{viewport.x, viewport.y, viewport.width, page.y - viewport.y},
                           {viewport.x, page.End().y, viewport.width, end.y - page.End().y},
                           {viewport.x, page.y, page.x - viewport.x, page.height},
                           {page.End().x, page.y, end.x - page.End().x, page.height}};
    const auto around = [&](float gap) { return Box::Around(page.Middle(), page.Size() + 2 * gap); };
    const float line = std::max(std::round(2 * pixelScale), 1.0F);
    for (const Box& margin : margins) {
        if (margin.IsEmpty())
            continue;
        // The clip keeps cloth and frame off the page. It stays at the last margin painted, so set
        // it again before drawing anything else.
        painter.placement.clip = margin;
        const Vec2 tiles = margin.Size() / side;
        for (int row = 0; static_cast<float>(row) < tiles.y; ++row)
            for (int column = 0; static_cast<float>(column) < tiles.x; ++column)
                painter.Place(cloth, Box::At(margin.Corner() + Vec2(column, row) * side, Vec2(side)));
        // From the outside in, each covering the middle of the one before. At a pixel scale of 1.5
        // a line is 3 pixels: gold reaches 6 pixels out, ink 21 and the faint gold 24.
        painter.Fill(around(8 * line), GOLD.WithAlpha(0.3F));
        painter.Fill(around(7 * line), INK);
        painter.Fill(around(2 * line), GOLD);
    }
}

} // namespace engine
