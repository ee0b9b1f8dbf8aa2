#pragma once

#include "Commons/Scripts/EngineNames.h"

/// Tells its listeners when its object appears and disappears.
class SetActiveEvent : public Component {
public:
    Event<> onEnable;
    Event<> onDisable;

protected:
    void OnEnable() override { onEnable.Raise(); }
    void OnDisable() override { onDisable.Raise(); }
};
