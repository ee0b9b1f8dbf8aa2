/*
 * Finds glyph textures by character, size and weight in two generations of maps, and rasterizes
 * and uploads those in neither.
 */
#include "engine/text/GlyphCache.h"

#include "engine/text/Font.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t GENERATION = 600;
/// Sizes are told apart to a quarter of a pixel.
constexpr float STEPS_PER_PIXEL = 4;

} // namespace

const GlyphCache::Glyph& GlyphCache::Get(char32_t character, float pixelSize, bool bold) {
    const auto steps = static_cast<std::uint64_t>(std::lround(pixelSize * STEPS_PER_PIXEL));
    // The character fills the low 32 bits, bold is bit 32 and the size lies above: 12.3 pixels
    // become 49 steps, drawn at 12.25.
    const std::uint64_t key = steps << 33 | std::uint64_t{bold} << 32 | character;
    if (const auto found = recent.find(key); found != recent.end())
        return found->second;

    Glyph glyph;
    if (const auto found = older.find(key); found != older.end()) {
        // Copying a hit into `recent` keeps a glyph in use alive when `older` is dropped.
        glyph = found->second;
    } else if (steps > 0) {
        GlyphImage image = Font::Get().Rasterize(character, static_cast<float>(steps) / STEPS_PER_PIXEL, bold);
        glyph = {image.bitmap.pixels.empty() ? nullptr : device.Upload(std::move(image.bitmap), false), image.offset};
    }
    if (recent.size() >= GENERATION)
        older = std::exchange(recent, {});
    return recent[key] = std::move(glyph);
}

} // namespace engine
