#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"

#include <functional>
#include <optional>

namespace engine {

/// The tree of scene objects and the life cycle of their components. It needs a Clock.
///
/// A frame is BeginFrame, Update, StepRoutines and EndFrame; the application puts input before Update and tweens
/// before StepRoutines.
class World : public Service<World> {
public:
    /// Builds a scene outside the world, as the children of one nameless object. Raises if it cannot.
    using SceneBuilder = std::function<std::unique_ptr<SceneObject>(const std::string& name)>;

    explicit World(SceneBuilder buildScene = {});
    ~World();

    /// The nameless parent of all top-level objects.
    SceneObject& Root() { return root; }
    SceneObject& Create(std::string name) { return root.AddChild(std::move(name)); }
    /// The first active object of that name, or null.
    SceneObject* FindObject(std::string_view name);
    /// The first T on an active object, or null.
    template <class T>
    T* FindComponent() {
        const std::vector<T*> found = root.FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    const std::string& SceneName() const { return sceneName; }
    /// Replaces the scene at the end of the frame. One that cannot be built is logged, and the present one stays.
    void LoadScene(std::string name) { sceneToLoad = std::move(name); }
    /// Replaces the scene at once with the children of `scene`. Only between frames.
    void ReplaceScene(std::string name, std::unique_ptr<SceneObject> scene);
    /// Raised before a requested scene is built. A listener may put another name in its place.
    Event<std::string&> sceneLoading;
    /// Raised once a new scene's components are created, before they start.
    Event<> sceneLoaded;

    /// Runs `action` at the beginning of the next frame, in the order of posting.
    void Post(std::function<void()> action) { posted.push_back(std::move(action)); }
    /// The same, unless `owner` is gone by then.
    void Post(const Tracked* owner, std::function<void()> action);
    /// Delivers `message` at the beginning of the next frame to the object of that name.
    void PostMessage(std::string objectName, Message message);
    /// Delivers `message` now to the components of `receiver`; it is an error if none of them knows it.
    static void Deliver(SceneObject& receiver, const Message& message);

    /// Runs the posted actions and starts new components.
    void BeginFrame();
    void Update();
    void StepRoutines() { scheduler.Step(); }
    /// Destroys what is to be destroyed, loads the requested scene and starts new components.
    void EndFrame();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    /// Whether a routine, a posted action, a start or a scene load is still to come.
    bool IsBusy() const;
    /// Whether the next frame has a posted action to run or a scene to load.
    bool HasWorkDue() const { return !posted.empty() || sceneToLoad.has_value(); }

private:
    friend class Component;
    friend class SceneObject;

    void StartPending();
    void DestroyPending();
    void Dispose(SceneObject& object);
    void ForEachLive(const std::function<void(Component&)>& hook);

    SceneBuilder buildScene;
    Scheduler scheduler;
    SceneObject root{""};
    std::string sceneName;
    std::optional<std::string> sceneToLoad;
    std::vector<std::function<void()>> posted;
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Component>> updating;
    std::vector<Ref<SceneObject>> toDestroy;
};

/// Static state that lasts for one run of the application defines one of these beside it. `forget` is called when the
/// world ends, so that a next run in the same process begins as a new process would.
struct WhenRunEnds {
    explicit WhenRunEnds(void (*forget)());
};

} // namespace engine
