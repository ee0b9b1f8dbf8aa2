#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// The page on which every picture is drawn, in pixels. Its middle is the world's origin.
inline constexpr float PAGE_WIDTH = 1280;
inline constexpr float PAGE_HEIGHT = 1920;
inline constexpr float PIXELS_PER_UNIT = 100;

/// The world point of a page pixel, which is counted from the top left.
inline Vec2 PageToWorld(Vec2 pixel) {
    return Vec2(pixel.x - PAGE_WIDTH / 2, PAGE_HEIGHT / 2 - pixel.y) / PIXELS_PER_UNIT;
}

/// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color GREY{0.5F, 0.5F, 0.5F, 1};

/// Where a flat thing lies: scaled, then turned about the depth axis, then moved.
struct Pose {
    Vec3 position{0};
    float angle = 0; ///< Degrees, anticlockwise.
    Vec2 scale{1};

    Vec3 ToOuter(Vec3 inner) const;
    Vec3 ToInner(Vec3 outer) const;
    /// The pose of something that has `inner` within this one.
    Pose Nest(const Pose& inner) const;
};

} // namespace engine
