/*
 * Combines, transforms and snaps upright boxes by working on their two extreme corners, which
 * Between turns back into a corner and a size.
 */
#include "engine/graphics/Box.h"

#include "engine/core/Fields.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine {
namespace {

Box Between(Vec2 corner, Vec2 end) {
    // Boxes that do not meet give an end before the corner; the size then becomes zero rather than
    // negative. Spans 0 to 10 and 20 to 30 give a width of 0 at 20.
    return Box::At(corner, glm::max(end - corner, Vec2(0)));
}

} // namespace

Box Box::Overlap(const Box& other) const {
    return Between(glm::max(Corner(), other.Corner()), glm::min(End(), other.End()));
}

Box Box::Join(const Box& other) const {
    // An empty box adds nothing, so its position must not stretch the result.
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() ? other : *this;
    return Between(glm::min(Corner(), other.Corner()), glm::max(End(), other.End()));
}

// The result is the upright box around all four turned corners, so a square of 10 turned by 45
// degrees comes to about 14.1 a side.
Box Box::Through(const Pose& pose) const {
    Vec2 least(INFINITY);
    Vec2 most(-INFINITY);
    for (const Vec2 corner : {Corner(), Vec2(x + width, y), Vec2(x, y + height), End()}) {
        const Vec2 outer = pose.ToOuter(Vec3(corner, 0));
        least = glm::min(least, outer);
        most = glm::max(most, outer);
    }
    return Between(least, most);
}

Box Box::Snapped() const {
    // Edges are snapped, not the size, so boxes that share an edge still share it.
    return Between(Snap(Corner()), Snap(End()));
}

Vec2 Snap(Vec2 point) {
    // Slightly more than a half, so points just below the middle go up too: 2.498 gives 3, while
    // 2.49 gives 2.
    return glm::floor(point + 0.503F);
}

void Decode(const Field& field, Box& out) {
    std::vector<float> numbers;
    Decode(field, numbers);
    if (numbers.size() != 4)
        field.value.Fail("a box is [x, y, width, height]");
    out = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace engine
