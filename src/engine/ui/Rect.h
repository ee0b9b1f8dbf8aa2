#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Box.h"

namespace engine {

/// Lays out an object of the UI within its parent's rectangle, in page pixels with y up. An object without one has its
/// parent's rectangle. The object's own position adds to `position`, and it turns and scales about the pivot.
class Rect : public Component {
public:
    /// The corners of the part of the parent that it follows, as fractions from the parent's bottom left.
    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    /// Its origin, as a fraction from its own bottom left.
    Vec2 pivot{0.5F};
    /// Of the pivot, from the same fraction of the anchored part.
    Vec2 position{0};
    /// What it is larger than the anchored part: simply its size, where the anchors coincide.
    Vec2 size{0};

    /// The rectangle within a parent of the given size, from the parent's top left with y down.
    Box Within(Vec2 parentSize) const;

    /// Also reads `fill: true`, and `box` with `anchor` and `stretch`; the parent must have been read before.
    void Load(Fields& fields) override;
};

} // namespace engine
