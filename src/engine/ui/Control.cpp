/*
 * Follows a press from OnPointerPress to OnPointerRelease and calls OnClick if the control was
 * usable at both ends and the pointer is still over it. Dress shows that state by changing the
 * placement, which the children inherit.
 */
#include "engine/ui/Control.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Bitmap.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"

#include <utility>

namespace engine {

bool Control::IsUsable() const {
    return interactable && Canvas::Locate(Object()).interactable;
}

void Control::Load(Fields& fields) {
    fields.Optional("interactable", interactable);
    fields.Optional("pressedTint", pressedTint);
    fields.Optional("disabledTint", disabledTint);
    fields.Optional("pressedScale", pressedScale);
    fields.Optional("pressedSprite", pressedSprite);
    fields.Optional("disabledSprite", disabledSprite);
}

void Control::Dress(Placement& placement) const {
    const auto wear = [&](Sprite sprite, Color tint) {
        placement.look = sprite;
        if (!sprite)
            placement.tint = Multiply(placement.tint, tint);
    };
    // Only the control's own flag counts here; being disabled by a group does not change the look.
    if (!interactable) {
        wear(disabledSprite, disabledTint);
    } else if (held && Pointer::Get().IsOverReceiver()) {
        wear(pressedSprite, pressedTint);
        // Scaling works about the local origin, so this shift keeps the middle in place: at 50
        // with a scale of 0.96, 2 + 48 is 50 again.
        const Vec2 shift = placement.box.Middle() * (1 - pressedScale);
        placement.pose = placement.pose.Nest({Vec3(shift, 0), 0, Vec2(pressedScale)});
    }
}

void Control::OnPointerPress() {
    held = IsUsable();
}

void Control::OnPointerRelease() {
    if (std::exchange(held, false) && Pointer::Get().IsOverReceiver() && IsUsable())
        OnClick();
}

} // namespace engine
