/*
 * Bounds a turned quad by a square as wide as its diagonal, which holds it at any angle.
 */
#include "engine/graphics/RenderDevice.h"

#include <glm/geometric.hpp>

namespace engine {

Box Quad::Bounds() const {
    if (angle == 0)
        return box.Overlap(clip);
    const float slack = 4;
    return Box::Around(box.Middle(), Vec2(glm::length(box.Size()) + slack)).Snapped().Overlap(clip);
}

} // namespace engine
