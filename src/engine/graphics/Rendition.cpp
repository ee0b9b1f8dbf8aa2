/*
 * Produces a sprite's pixels at exactly the size asked for, so that no scaling is left for
 * drawing. A plain sprite is scaled by the WebP decoder itself. A nine-slice one is first decoded
 * whole at the scale of its borders, then each target pixel is copied from a source column and row
 * looked up in two tables. Failures leave as exceptions.
 */
#include "engine/graphics/Rendition.h"

#include "engine/assets/Picture.h"
#include "engine/storage/Files.h"

#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// Decodes the smallest file that the sprite has of at least that size.
Bitmap DecodeFile(const PictureSprite& sprite, int width, int height) {
    // Half sizes round up: a sprite 101 pixels wide has a half 51 wide, which serves widths up to
    // 51. Both axes must fit, or one would be enlarged from too few pixels.
    const bool halves =
        !sprite.half.empty() && width <= (sprite.box.width + 1) / 2 && height <= (sprite.box.height + 1) / 2;
    const std::filesystem::path& file = halves ? sprite.half : sprite.file;
    const int shrink = halves ? 2 : 1;
    // A missing file becomes empty data, which fails to decode and so raises the same error as a
    // damaged one.
    const std::string bytes = ReadFile(file).value_or("");

    Bitmap bitmap(width, height);
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.options.use_scaling =
        width != (sprite.box.width + shrink - 1) / shrink || height != (sprite.box.height + shrink - 1) / shrink;
    config.options.scaled_width = width;
    config.options.scaled_height = height;
    config.output.colorspace = MODE_RGBA;
    // The decoder writes straight into the bitmap, which saves a copy and leaves no buffer of its
    // own to free.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()),
                            width * static_cast<int>(sizeof(Pixel)), bitmap.pixels.size() * sizeof(Pixel)};
    if (WebPDecode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &config) != VP8_STATUS_OK)
        throw std::runtime_error("the picture " + file.string() + " is missing or damaged");
    return bitmap;
}

/// For each of `length` pixels along one axis, the source pixel that it shows. Borders that do not fit are squeezed.
std::vector<int> SliceAxis(int source, int before, int after, int length) {
    // With source 10, borders of 3 and length 20, the middle 14 pixels share source pixels 3 to 6,
    // and the last three show 7 to 9. With length 4 the middle is -2, and the squeezed borders
    // show 0, 1, 7, 8.
    const int middle = length - before - after;
    const int sourceMiddle = std::max(source - before - after, 0);
    std::vector<int> shown(length);
    for (int i = 0; i < length; ++i) {
        if (middle < 0) {
            const int along = i * (before + after) / length;
            shown[i] = along < before ? along : along + sourceMiddle;
        } else if (i < before) {
            shown[i] = i;
        } else if (i < before + middle) {
            shown[i] = before + (i - before) * sourceMiddle / middle;
        } else {
            shown[i] = source - (length - i);
        }
        // Borders are scaled and rounded apart from the source, so together they can exceed it.
        shown[i] = std::clamp(shown[i], 0, source - 1);
    }
    return shown;
}

} // namespace

Bitmap Rendition::Decode() const {
    if (borderScale == 0)
        return DecodeFile(*sprite, width, height);

    const auto scaled = [this](int length) {
        return static_cast<int>(std::lround(static_cast<float>(length) * borderScale));
    };
    const SliceBorders& slice = sprite->slice;
    // At least one pixel each way, as a small scale could round a thin sprite to nothing.
    const Bitmap source =
        DecodeFile(*sprite, std::max(scaled(sprite->box.width), 1), std::max(scaled(sprite->box.height), 1));
    const std::vector<int> columns = SliceAxis(source.width, scaled(slice.left), scaled(slice.right), width);
    const std::vector<int> rows = SliceAxis(source.height, scaled(slice.top), scaled(slice.bottom), height);
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.At(x, y) = source.At(columns[x], rows[y]);
    return bitmap;
}

} // namespace engine
