#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// A colour as it lies in memory, with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

Pixel ToPixel(Color color);
Color ToColor(Pixel pixel);
/// One colour tinted by another.
Color Multiply(Color left, Color right);
/// One colour laid over another.
Color Over(Color front, Color back);

/// Pixels in main memory, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace engine
