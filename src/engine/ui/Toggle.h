#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// A control that a click switches on or off.
class Toggle : public Control {
public:
    /// The objects shown while it is on and while it is off. Either may be left out.
    Ref<SceneObject> onLook;
    Ref<SceneObject> offLook;
    Event<bool> onChange;

    /// Raises `onChange` if that is a change.
    void SetOn(bool value);

    /// Also reads `isOn`.
    void Load(Fields& fields) override;

protected:
    void OnCreate() override { ShowState(); }
    void OnClick() override { SetOn(!on); }

private:
    void ShowState() const;

    bool on = false;
};

} // namespace engine
