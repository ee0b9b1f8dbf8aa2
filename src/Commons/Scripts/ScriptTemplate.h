#pragma once

#include "Commons/Scripts/EngineNames.h"

/// Copy this to begin a new component, and add the copy to the table in app/Components.cpp.
class ScriptTemplate : public Component {
protected:
    void OnCreate() override {}
    void OnStart() override {}
    void OnUpdate() override {}
};
