/*
 * Translates pointer callbacks into events, with eventState carrying a press over to the later
 * hover, release and exit calls.
 */
#include "Commons/Scripts/Game2DAssets/GimmicEventTrigger.h"

#include "Commons/Scripts/BaseAssets/BaseExtention.h"
#include "Commons/Scripts/Utility/Strings.h"
#include "engine/input/Collider.h"
#include "engine/input/Pointer.h"

void GimmicEventTrigger::OnCreate() {
    // A static setting, so creating one trigger changes it for all colliders.
    Collider::hitTriggers = true;
}

int GimmicEventTrigger::Index() const {
    if (const std::optional<int> index = ParseInt(BaseExtention::SubstringRight(Object().name, 2)))
        return *index;
    throw std::invalid_argument("the name " + Object().name + " does not end in two digits");
}

// A press under the UI never arrives here, as the UI takes it.
void GimmicEventTrigger::OnPointerPress() {
    eventState = true;
    onPress.Raise();
}

void GimmicEventTrigger::OnPointerRelease() {
    if (engine::Pointer::Get().IsOverUi())
        return;
    eventState = false;
    onRelease.Raise();
}

void GimmicEventTrigger::OnPointerHover() {
    if (eventState)
        onHold.Raise();
}

// Clears the state before raising, so one press gives at most one onExit, and a pointer that
// merely passes over gives none.
void GimmicEventTrigger::OnPointerExit() {
    if (std::exchange(eventState, false))
        onExit.Raise();
}
