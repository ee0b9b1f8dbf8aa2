#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/input/PointerListener.h"

/// Turns the pointer's doings on its object's collider into events. A piece of a puzzle has one, and has its index in
/// the last two characters of its name.
class GimmicEventTrigger : public Component, public engine::PointerListener {
public:
    Event<> onPress;
    Event<> onRelease;
    /// Every frame in which the pressed pointer stays on it.
    Event<> onHold;
    Event<> onExit;
    /// A press on it is in progress.
    bool eventState = false;

    /// Raises if the name does not end in two digits.
    int Index() const;

    void OnPointerPress() override;
    void OnPointerRelease() override;
    void OnPointerHover() override;
    void OnPointerExit() override;

protected:
    void OnCreate() override;
};
