#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace engine {

class Fields;

/// A call by method name, from a button bound in a scene file or from outside the program.
struct Message {
    std::string name;
    std::string text = {};
    Ref<SceneObject> sender = {};
};

/// One piece of a scene object's looks or behaviour. The world calls the hooks below; an exception ends only the hook
/// that raised it. A constructor must not reach out of the component: that is what OnCreate is for.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }

    /// A disabled component is not started, updated, drawn or hit. Its routines go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the world.
    bool IsLive() const { return enabled && object->IsActiveInWorld(); }

    /// Runs `routine` at once up to its first wait. It ends for good when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);

    /// Reads the component's fields from its scene file. Every object and component of the scene exists by then, and
    /// none has been created.
    virtual void Load(Fields& /*fields*/) {}

    /// Answers whether the component knows the message.
    virtual bool OnMessage(const Message& /*message*/) { return false; }

protected:
    /// Once, when the object is first active. All active components of a scene are created before any starts.
    virtual void OnCreate() {}
    /// Once, before the first OnUpdate.
    virtual void OnStart() {}
    /// Every frame while live. An override must not call this one, which signs the component off from further updates.
    virtual void OnUpdate() { updates = false; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    /// Calls the hooks that a change of the enabled or active flags has made due.
    void CatchUp();

    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool toldLive = false;
    bool started = false;
    bool updates = true;
};

} // namespace engine
