#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/input/PointerListener.h"

/// Lets the pointer drag its object, which has a collider.
class DragMoveObject : public Component, public engine::PointerListener {
public:
    /// Keeps the object within the box from `limitMin` to `limitMax`, in its parent's units.
    bool dragLimit = false;
    Vec3 limitMin{0};
    Vec3 limitMax{0};
    bool dragPause = false;

    void Load(Fields& fields) override;

    void DragResetPosition() const { Object().position = initPosition; }

    void OnPointerPress() override;
    void OnPointerDrag() override;
    void OnPointerRelease() override { screenPoint = offset = Vec3(0); }

protected:
    void OnCreate() override { initPosition = Object().position; }

private:
    /// The world point under the pointer, at the object's depth.
    Vec3 PointerInWorld() const;

    /// Within the parent, and not in the world: the zoom view moves, and a reset may come whether it is open or not.
    Vec3 initPosition{0};
    /// Where the object was on the screen at the press, and how far from the pointer in the world.
    Vec3 screenPoint{0};
    Vec3 offset{0};
};
