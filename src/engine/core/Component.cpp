/*
 * Brings a component's hooks into line with its enabled and active flags, and hands its routines
 * to the scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    CatchUp();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineHandle(Scheduler::Get().Start(*this, std::move(routine)));
}

// OnCreate asks only for an active object, so a disabled component gets it too. Each flag is set
// before its hook runs, so a nested call does not repeat the hook.
void Component::CatchUp() {
    if (!created && object->IsActiveInWorld()) {
        created = true;
        RunGuarded(object->name, [this] { OnCreate(); });
    }
    if (toldLive == IsLive())
        return;
    toldLive = IsLive();
    if (toldLive && !started)
        World::Get().toStart.emplace_back(this);
    RunGuarded(object->name, [this] { toldLive ? OnEnable() : OnDisable(); });
}

} // namespace engine
