#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Tinted.h"

namespace engine {

/// Fills its rectangle with a sprite or, without one, with its plain colour. A sprite that has slice borders keeps
/// its corners as they were drawn.
class Image : public Tinted {
public:
    Sprite sprite;
    /// Fits the sprite into the middle of the rectangle instead of stretching it.
    bool keepAspect = false;
    /// Swallows the presses on its rectangle, however transparent it is.
    bool takesPresses = false;

    void Load(Fields& fields) override;
    void Paint(Painter& painter) override;
    bool TakesPresses() const override { return takesPresses; }
};

} // namespace engine
