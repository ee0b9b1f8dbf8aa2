#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Field;

/// An upright rectangle. `x` and `y` are its corner with the smallest coordinates.
struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Box At(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }
    static Box Around(Vec2 middle, Vec2 size) { return At(middle - size / 2.0F, size); }

    Vec2 Corner() const { return {x, y}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 End() const { return Corner() + Size(); }
    Vec2 Middle() const { return Corner() + Size() / 2.0F; }
    bool IsEmpty() const { return !(width > 0 && height > 0); }

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Contains(const Box& other) const {
        return other.x >= x && other.y >= y && other.End().x <= End().x && other.End().y <= End().y;
    }
    bool Touches(const Box& other) const { return !Overlap(other).IsEmpty(); }

    Box Overlap(const Box& other) const;
    /// The smallest box that holds both. An empty one does not count.
    Box Join(const Box& other) const;
    /// The smallest upright box that holds this one as it lies in `pose`.
    Box Through(const Pose& pose) const;
    /// With every edge on the nearest whole pixel.
    Box Snapped() const;

    bool operator==(const Box&) const = default;
};

/// The nearest whole pixel. Halves go up, also when rounding errors have left them a hair short.
Vec2 Snap(Vec2 point);

/// `[x, y, width, height]`
void Decode(const Field& field, Box& out);

} // namespace engine
