/*
 * Moves an object with the pointer: the press records its depth and its distance from the pointer,
 * and each drag adds that distance to the pointer's new place, then applies the limits.
 */
#include "Commons/Scripts/Game2DAssets/DragMoveObject.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Pointer.h"

void DragMoveObject::Load(Fields& fields) {
    fields.Optional("dragLimit", dragLimit);
    fields.Optional("limitMin", limitMin);
    fields.Optional("limitMax", limitMax);
}

Vec3 DragMoveObject::PointerInWorld() const {
    return Camera::Main().ScreenToWorld({engine::Pointer::Get().Position(), screenPoint.z});
}

void DragMoveObject::OnPointerPress() {
    // Must come first, as PointerInWorld reads the depth from screenPoint. The offset then keeps
    // the object from jumping to the pointer's centre.
    screenPoint = Camera::Main().WorldToScreen(Object().WorldPosition());
    offset = Object().WorldPosition() - PointerInWorld();
}

void DragMoveObject::OnPointerDrag() {
    if (dragPause)
        return;
    const Vec3 before = Object().position;
    Object().SetWorldPosition(PointerInWorld() + offset);
    if (!dragLimit)
        return;
    constexpr float TOLERANCE = 0.01F;
    for (int axis = 0; axis < 3; ++axis) {
        // Judged by the place before the move. With limits 0 to 3, going from 2.9 towards 4 stops
        // at 3, while an object that was at 5 goes to 3 wherever the pointer is.
        const bool inside = before[axis] >= limitMin[axis] - TOLERANCE && before[axis] <= limitMax[axis] + TOLERANCE;
        float& coordinate = Object().position[axis];
        coordinate = std::max(std::min(inside ? coordinate : before[axis], limitMax[axis]), limitMin[axis]);
    }
}
