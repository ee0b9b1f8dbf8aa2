/*
 * Holds one flag and shows the matching one of two objects. SetOn updates them before it raises
 * `onChange`, so listeners find the new state in place.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Fields.h"

namespace engine {

void Toggle::SetOn(bool value) {
    if (value == on)
        return;
    on = value;
    ShowState();
    onChange.Raise(on);
}

void Toggle::Load(Fields& fields) {
    Control::Load(fields);
    fields.Optional("isOn", on);
    fields.Optional("onLook", onLook);
    fields.Optional("offLook", offLook);
}

void Toggle::ShowState() const {
    if (onLook)
        onLook->SetActive(on);
    if (offLook)
        offLook->SetActive(!on);
}

} // namespace engine
