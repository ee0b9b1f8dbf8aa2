/*
 * Maps a drag to a value from 0 to 1 and shows it by moving the anchors of `fill` and `handle`, so
 * both keep their place when the slider changes size.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Fields.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

Slider::Slider() {
    // The handle shows the drag already, so the slider does not shrink, and a disabled one keeps
    // its colours as a progress bar.
    pressedScale = 1;
    disabledTint = WHITE;
}

void Slider::SetValue(float wanted) {
    // Clamping before the comparison keeps a drag beyond the end from raising the event again.
    wanted = std::clamp(wanted, 0.0F, 1.0F);
    if (wanted == value)
        return;
    value = wanted;
    ShowValue();
    onChange.Raise(value);
}

void Slider::Load(Fields& fields) {
    Control::Load(fields);
    fields.Optional("value", value);
    fields.Optional("fill", fill);
    fields.Optional("handle", handle);
}

void Slider::OnPointerDrag() {
    if (!IsHeld() || !IsUsable())
        return;
    const Placement placement = Canvas::Locate(Object());
    SetValue((placement.ToLocal(Pointer::Get().WindowPosition()).x - placement.box.x) / placement.box.width);
}

void Slider::ShowValue() const {
    if (fill) {
        fill->anchorMin.x = fill->position.x = fill->size.x = 0;
        fill->anchorMax.x = value;
    }
    if (handle) {
        handle->anchorMin.x = handle->anchorMax.x = value;
        handle->position.x = 0;
    }
}

} // namespace engine
