#pragma once

#include "engine/core/Service.h"
#include "engine/graphics/Box.h"

namespace engine {

/// The surface that the game is shown on, in real pixels. Scripts use *screen* coordinates, which count from the
/// bottom left; devices use *window* coordinates, which count from the top left.
class Screen : public Service<Screen> {
public:
    Screen(int width, int height) : width(width), height(height) {}

    int width;
    int height;
    float dpi = 96;
    /// Strips that a notch or a system bar may cover.
    float topInset = 0;
    float bottomInset = 0;

    Vec2 Size() const { return {width, height}; }
    Box Bounds() const { return Box::At({0, 0}, Size()); }
    /// In screen coordinates.
    Box SafeArea() const { return {0, bottomInset, Size().x, Size().y - topInset - bottomInset}; }

    /// Turns window coordinates into screen coordinates, and back.
    Vec2 Flip(Vec2 point) const { return {point.x, Size().y - point.y}; }
};

} // namespace engine
