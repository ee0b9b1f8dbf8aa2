/*
 * Walks the reach row by row, maps the middle of each window pixel back into the source and blends
 * the four texels around that point. Positions advance across a row in fixed point, so a pixel
 * costs two additions and some integer blending instead of a float transform. Each target word in
 * the reach is written, clear ones included, because the caller reuses its target between draws
 * and old pixels would otherwise show.
 */
#include "desktop/Turn.h"

#include <cmath>

namespace desktop {
namespace {

/// Source coordinates carry this many bits below the pixel.
constexpr int FRACTION = 16;
constexpr float ONE = 1 << FRACTION;
constexpr std::uint32_t PAIRS = 0x00FF00FF;

/// Between two words by `weight` out of 256, two channels at a time.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
    // A channel times 256 at most is 65280, which fits the sixteen bits each has here, so
    // neighbours never spill into each other. The result is rounded down: halfway from 0 to 255
    // gives 127.
    const std::uint32_t low = (((from & PAIRS) * (256 - weight) + (to & PAIRS) * weight) >> 8) & PAIRS;
    const std::uint32_t high = ((((from >> 8) & PAIRS) * (256 - weight) + ((to >> 8) & PAIRS) * weight) >> 8) & PAIRS;
    return low | (high << 8);
}

/// Each channel times its tint, out of 255, rounded.
std::uint32_t Tinted(std::uint32_t word, engine::Pixel tint) {
    const auto channel = [&](int shift, std::uint32_t by) {
        // Divides by 255 without a division: 200 tinted by 128 gives 25728, then (25728 + 100) >>
        // 8 = 100. A tint of 255 leaves the channel as it was.
        const std::uint32_t product = (word >> shift & 255) * by + 128;
        return ((product + (product >> 8)) >> 8) << shift;
    };
    return channel(24, tint.a) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

} // namespace

void TurnPixels(const TurnedPixels& pixels) {
    const int width = pixels.sourceSize.x;
    const int height = pixels.sourceSize.y;
    const std::uint32_t fill = pixels.opaque ? 0xFF000000 : 0;
    const auto texel = [&](int x, int y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return pixels.source[static_cast<std::ptrdiff_t>(y) * pixels.sourcePitch + x] | fill;
    };
    const bool tinted = pixels.tint != engine::Pixel{255, 255, 255, 255};
    // Rounding down keeps negative positions right: -0.25 becomes -16384, which splits into texel
    // -1 and a weight of 192, three quarters of the way to texel 0.
    const auto fixed = [](float value) { return static_cast<std::int64_t>(std::floor(value * ONE)); };
    const std::int64_t stepX = fixed(pixels.along.x);
    const std::int64_t stepY = fixed(pixels.along.y);

    const int columns = static_cast<int>(pixels.reach.width);
    const int rows = static_cast<int>(pixels.reach.height);
    for (int row = 0; row < rows; ++row) {
        // Texel middles lie half a pixel in from their corners.
        const engine::Vec2 first = pixels.origin + (pixels.reach.x + 0.5F) * pixels.along +
                                   (pixels.reach.y + static_cast<float>(row) + 0.5F) * pixels.down - engine::Vec2(0.5F);
        // Starting each row afresh keeps the rounding error of the steps from building up beyond
        // one row.
        std::int64_t u = fixed(first.x);
        std::int64_t v = fixed(first.y);
        std::uint32_t* out = pixels.target + static_cast<std::ptrdiff_t>(row) * pixels.targetPitch;
        for (int column = 0; column < columns; ++column, u += stepX, v += stepY) {
            const auto x = static_cast<int>(u >> FRACTION);
            const auto y = static_cast<int>(v >> FRACTION);
            // Texel -1 still counts, since its right or lower neighbour may lie inside; that blend
            // softens the edge.
            if (x < -1 || y < -1 || x >= width || y >= height) {
                out[column] = 0;
                continue;
            }
            const auto across = static_cast<std::uint32_t>((u >> (FRACTION - 8)) & 255);
            const auto downward = static_cast<std::uint32_t>((v >> (FRACTION - 8)) & 255);
            std::uint32_t corners[4];
            // With all four texels inside, one test replaces four.
            if (x >= 0 && y >= 0 && x + 1 < width && y + 1 < height) {
                const std::uint32_t* at = pixels.source + static_cast<std::ptrdiff_t>(y) * pixels.sourcePitch + x;
                corners[0] = at[0] | fill;
                corners[1] = at[1] | fill;
                corners[2] = at[pixels.sourcePitch] | fill;
                corners[3] = at[pixels.sourcePitch + 1] | fill;
            } else {
                corners[0] = texel(x, y);
                corners[1] = texel(x + 1, y);
                corners[2] = texel(x, y + 1);
                corners[3] = texel(x + 1, y + 1);
            }
            if ((corners[0] | corners[1] | corners[2] | corners[3]) == 0) {
                out[column] = 0;
                continue;
            }
            const std::uint32_t word =
                Mix(Mix(corners[0], corners[1], across), Mix(corners[2], corners[3], across), downward);
            out[column] = tinted ? Tinted(word, pixels.tint) : word;
        }
    }
}

} // namespace desktop
