#pragma once

#include "engine/graphics/Box.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// Where and how one scene object appears in the window. Its *local* coordinates are page pixels from its origin,
/// with y down.
struct Placement {
    Pose pose;            ///< From local coordinates to the window's.
    float pixelScale = 1; ///< Window pixels per page pixel for an object that is not scaled.
    Box box;              ///< Its rectangle in the UI, in local coordinates; empty in the world.
    Box clip;             ///< The part of the window that it may cover.
    Color tint;
    Sprite look; ///< Stands in for the sprite of the object's own image.
    bool takesPresses = true;
    bool interactable = true;

    Vec2 ToLocal(Vec2 windowPoint) const { return pose.ToInner(Vec3(windowPoint, 0)); }
    /// The visible part of a local box, in the window.
    Box Visible(const Box& local) const { return local.Through(pose).Overlap(clip); }
};

} // namespace engine
