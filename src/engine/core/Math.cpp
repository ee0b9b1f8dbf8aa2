/*
 * Maps points between a pose's inner and outer space, leaving depth unscaled and unturned.
 */
#include "engine/core/Math.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {
namespace {

Vec2 Turn(Vec2 point, float degrees) {
    if (degrees == 0)
        return point;
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

} // namespace

Vec3 Pose::ToOuter(Vec3 inner) const {
    return position + Vec3(Turn(Vec2(inner) * scale, angle), inner.z);
}

// Undoes ToOuter in reverse order: move, turn, scale. With scale 2 and angle 90, (1, 0) goes out
// to (0, 2) and comes back. A scale of 0 has no inverse.
Vec3 Pose::ToInner(Vec3 outer) const {
    const Vec3 offset = outer - position;
    return {Turn(Vec2(offset), -angle) / scale, offset.z};
}

Pose Pose::Nest(const Pose& inner) const {
    return {ToOuter(inner.position), angle + inner.angle, scale * inner.scale};
}

} // namespace engine
