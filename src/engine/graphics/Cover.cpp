/*
 * Reduces a bitmap to rectangles in three steps: alpha is gathered per tile, runs of like tiles in
 * a row become patches, and a patch absorbs a matching one that ends right above it. Around bounds
 * such a list.
 */
#include "engine/graphics/Cover.h"

#include <algorithm>

namespace engine {
namespace {

enum class Kind : std::uint8_t { Clear, Opaque, Mixed };

} // namespace

std::vector<Patch> CoverOf(const Bitmap& bitmap, int tile) {
    // Rounds up so that a partial tile counts: 10 pixels in tiles of 4 give 13 / 4 = 3 columns,
    // the last one 2 pixels wide. `tile` must be above 0.
    const int columns = (bitmap.width + tile - 1) / tile;
    const int rows = (bitmap.height + tile - 1) / tile;
    // A tile is clear if no pixel has any alpha, opaque if all have it full.
    std::vector<std::uint8_t> anyAlpha(static_cast<std::size_t>(columns) * rows, 0);
    std::vector<std::uint8_t> allAlpha(anyAlpha.size(), 255);
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel* pixel = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
        const std::size_t first = static_cast<std::size_t>(y / tile) * columns;
        for (int column = 0; column < columns; ++column) {
            std::uint8_t any = 0;
            std::uint8_t all = 255;
            // `pixel` is not reset between tiles: it walks along the whole bitmap row, and each
            // tile takes up where the one before stopped.
            for (const Pixel* end = pixel + std::min(tile, bitmap.width - column * tile); pixel != end; ++pixel) {
                any |= pixel->a;
                all &= pixel->a;
            }
            // A tile spans several pixel rows, so each row adds to what the earlier ones left. The
            // OR stays 0 only if all alphas are 0, the AND 255 only if all are 255.
            anyAlpha[first + column] |= any;
            allAlpha[first + column] &= all;
        }
    }
    const auto kindAt = [&](int column, int row) {
        const std::size_t at = static_cast<std::size_t>(row) * columns + column;
        if (anyAlpha[at] == 0)
            return Kind::Clear;
        return allAlpha[at] == 255 ? Kind::Opaque : Kind::Mixed;
    };

    std::vector<Patch> done;
    std::vector<Patch> above; ///< Those that reach the bottom of the last row of tiles, and may grow into this one.
    for (int row = 0; row < rows; ++row) {
        const int y = row * tile;
        const int height = std::min(tile, bitmap.height - y);
        std::vector<Patch> here;
        for (int column = 0; column < columns;) {
            const Kind kind = kindAt(column, row);
            int end = column + 1;
            while (end < columns && kindAt(end, row) == kind)
                ++end;
            if (kind != Kind::Clear)
                here.push_back({column * tile, y, std::min(end * tile, bitmap.width) - column * tile, height,
                                kind == Kind::Opaque});
            column = end;
        }
        for (Patch& patch : here) {
            // Position, width and kind must agree, or the union would not be one rectangle of one
            // kind. An opaque bitmap of 8 by 8 in tiles of 4 gives {0, 0, 8, 4}, then {0, 4, 8,
            // 4}, which grows to {0, 0, 8, 8}.
            const auto same = std::ranges::find_if(above, [&](const Patch& old) {
                return old.x == patch.x && old.width == patch.width && old.opaque == patch.opaque;
            });
            if (same != above.end()) {
                patch.y = same->y;
                patch.height += same->height;
                // Taken out because its area now belongs to `patch`; left in, it would be returned
                // as well.
                above.erase(same);
            }
        }
        // Whatever is still in `above` was not continued by this row and can grow no more.
        done.insert(done.end(), above.begin(), above.end());
        above = std::move(here);
    }
    done.insert(done.end(), above.begin(), above.end());
    return done;
}

Patch Around(const std::vector<Patch>& patches) {
    if (patches.empty())
        return {};
    int left = patches.front().x, top = patches.front().y;
    int right = left + patches.front().width, bottom = top + patches.front().height;
    for (const Patch& patch : patches) {
        left = std::min(left, patch.x);
        top = std::min(top, patch.y);
        right = std::max(right, patch.x + patch.width);
        bottom = std::max(bottom, patch.y + patch.height);
    }
    // Not marked opaque, as the rectangle may take in clear tiles between the patches.
    return {left, top, right - left, bottom - top, false};
}

} // namespace engine
