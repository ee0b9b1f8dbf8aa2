#pragma once

#include "engine/core/SceneObject.h"
#include "engine/graphics/Placement.h"

#include <optional>
#include <vector>

namespace engine {

/// What lies under one pixel, layer by layer. Each may be empty.
struct PointerHit {
    Ref<SceneObject> ui;
    Ref<SceneObject> flat;     ///< The object of a flat collider.
    Ref<SceneObject> collider; ///< The object of the nearest other collider.

    /// The frontmost of the three, which alone gets the press.
    SceneObject* Receiver() const { return (ui ? ui : flat ? flat : collider).Get(); }
};

/// Everything on the screen that takes presses at the moment of its making. Asking it changes nothing. It is measured
/// in window pixels, and is good until the scene next changes.
class PressMap {
public:
    enum class Layer { Ui, Flat, World };

    struct Area {
        SceneObject* object;
        Layer layer;
        Placement placement;

        /// Its visible part.
        Box Bounds() const { return placement.Visible(placement.box); }
        bool Contains(Vec2 pixel) const;
    };

    PressMap();

    /// Front to back, the covered ones included.
    const std::vector<Area>& Areas() const { return areas; }
    PointerHit At(Vec2 pixel) const;
    /// A whole pixel at which a press reaches the area's object: its middle if that is free.
    std::optional<Vec2> PixelReaching(const Area& area) const;

private:
    void AddUi();
    void AddColliders();

    std::vector<Area> areas;
};

} // namespace engine
