/*
 * Converts colours between floats and bytes, and tints and blends them with straight alpha.
 */
#include "engine/graphics/Bitmap.h"

#include <algorithm>

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    // Adding a half rounds to nearest: 0.5 gives 128. The clamp keeps the cast in range, as 1.0
    // would come to 255.5.
    return static_cast<std::uint8_t>(std::clamp(channel * 255 + 0.5F, 0.0F, 255.0F));
}

} // namespace

Pixel ToPixel(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Pixel pixel) {
    const auto fraction = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    return {fraction(pixel.r), fraction(pixel.g), fraction(pixel.b), fraction(pixel.a)};
}

Color Multiply(Color left, Color right) {
    return {left.r * right.r, left.g * right.g, left.b * right.b, left.a * right.a};
}

Color Over(Color front, Color back) {
    const float alpha = front.a + back.a * (1 - front.a);
    // Both are fully transparent, and the division below would be by zero.
    if (alpha <= 0)
        return back;
    // The front's part in the visible colour: half-transparent over half-transparent gives alpha
    // 0.75 and a share of two thirds.
    const float share = front.a / alpha;
    const auto mix = [share](float near, float far) { return far + (near - far) * share; };
    return {mix(front.r, back.r), mix(front.g, back.g), mix(front.b, back.b), alpha};
}

} // namespace engine
