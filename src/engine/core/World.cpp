/*
 * Drives the life of scene objects and components frame by frame. Other code mostly queues work
 * (posted actions, starts, destructions, a scene load), and the frame methods carry it out at
 * fixed points, so the tree is not torn down under running code. Calls into components and posted
 * actions go through RunGuarded. Destruction comes before a scene load, and starts come last in
 * the frame.
 */
#include "engine/core/World.h"

namespace engine {
namespace {

// The list is built on first use, so a WhenRunEnds in any source file can register during static
// initialisation, whatever the order.
std::vector<void (*)()>& Forgetters() {
    static std::vector<void (*)()> forgetters;
    return forgetters;
}

} // namespace

WhenRunEnds::WhenRunEnds(void (*forget)()) {
    Forgetters().push_back(forget);
}

World::World(SceneBuilder buildScene) : buildScene(std::move(buildScene)) {
    // Set by hand, as the root has no parent from which SpreadActive could derive it.
    root.activeInWorld = true;
}

World::~World() {
    // Done in the body, while the scheduler, the queues and World::Get() still work for the
    // OnDestroy handlers.
    while (!root.children.empty())
        Dispose(*root.children.back());
    for (const auto forget : Forgetters())
        forget();
    SetLogEnabled(true);
}

SceneObject* World::FindObject(std::string_view name) {
    SceneObject* found = nullptr;
    root.Visit([&](SceneObject& object) {
        // The parent test leaves out the root, which an empty name would otherwise match.
        if (!found && object.parent && object.activeInWorld && object.name == name)
            found = &object;
    });
    return found;
}

void World::ReplaceScene(std::string name, std::unique_ptr<SceneObject> scene) {
    for (const auto& object : root.children)
        if (!object->kept)
            object->Destroy();
    DestroyPending();

    sceneName = std::move(name);
    // The whole scene is in place and active before any of it is created, so that its parts can find each other.
    std::vector<Component*> arrivals;
    for (auto& object : scene->children) {
        object->parent = &root;
        object->SpreadActive(arrivals);
        root.children.push_back(std::move(object));
    }
    for (Component* component : arrivals)
        component->CatchUp();
    sceneLoaded.Raise();
}

void World::Post(const Tracked* owner, std::function<void()> action) {
    // The Ref is tested when the action comes up. A null owner counts as gone, so its action never
    // runs.
    Post([owner = Ref<const Tracked>(owner), action = std::move(action)] {
        if (owner)
            action();
    });
}

void World::PostMessage(std::string objectName, Message message) {
    Post([this, objectName = std::move(objectName), message = std::move(message)] {
        // The name is looked up on delivery, so an object created after the posting can still
        // receive the message.
        if (SceneObject* receiver = FindObject(objectName))
            Deliver(*receiver, message);
        else
            LogError("message {}: there is no object named {}", message.name, objectName);
    });
}

void World::Deliver(SceneObject& receiver, const Message& message) {
    RunGuarded(receiver.name, [&] {
        bool known = false;
        // NOLINTNEXTLINE(modernize-loop-convert): a handler may add components, which moves the vector.
        for (std::size_t i = 0; i < receiver.components.size(); ++i)
            known |= receiver.components[i]->OnMessage(message);
        if (!known)
            throw std::invalid_argument("no component knows the message " + message.name);
    });
}

void World::BeginFrame() {
    // The list is taken out first, so an action posted by one of these waits for the next frame.
    for (const auto& action : std::exchange(posted, {}))
        RunGuarded("posted action", action);
    StartPending();
}

void World::Update() {
    StartPending();
    for (const Ref<Component>& component : updating)
        if (component && component->IsLive())
            RunGuarded(component->object->name, [&] { component->OnUpdate(); });
    std::erase_if(updating, [](const Ref<Component>& component) { return !component || !component->updates; });
}

void World::EndFrame() {
    DestroyPending();
    // The request is cleared first, so a LoadScene made during the load is kept for the end of the
    // next frame.
    if (auto name = std::exchange(sceneToLoad, std::nullopt)) {
        sceneLoading.Raise(*name);
        // The scene is built before ReplaceScene is entered, so a failed build leaves the present
        // scene untouched.
        RunGuarded("scene " + *name, [&] { ReplaceScene(*name, buildScene(*name)); });
    }
    StartPending();
}

void World::StartPending() {
    // Repeats until nothing is left, so components queued by an OnStart start in this same call.
    while (!toStart.empty())
        for (const Ref<Component>& component : std::exchange(toStart, {})) {
            if (!component || component->started || !component->IsLive())
                continue;
            // Set before OnStart, so that a component queued twice, or one whose OnStart raises,
            // is not started again.
            component->started = true;
            updating.push_back(component);
            RunGuarded(component->object->name, [&] { component->OnStart(); });
        }
}

void World::DestroyPending() {
    while (!toDestroy.empty())
        for (const Ref<SceneObject>& object : std::exchange(toDestroy, {}))
            if (object)
                Dispose(*object);
}

void World::Dispose(SceneObject& object) {
    // Deactivating first stops the subtree's routines before any OnDestroy. It also makes
    // everything inactive, hence the true passed to FindAll.
    object.SetActive(false);
    for (Component* component : object.FindAll<Component>(true))
        if (component->created)
            RunGuarded(component->object->name, [&] { component->OnDestroy(); });
    // This frees the object with all below it; the reference is dead afterwards.
    std::erase_if(object.parent->children, [&](const auto& sibling) { return sibling.get() == &object; });
}

void World::ForEachLive(const std::function<void(Component&)>& hook) {
    // The list is gathered before the first hook runs, so hooks may add objects without disturbing
    // the walk.
    for (Component* component : root.FindAll<Component>())
        if (component->IsLive())
            RunGuarded(component->object->name, [&] { hook(*component); });
}

void World::NotifyPause(bool paused) {
    ForEachLive([paused](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused) {
    ForEachLive([focused](Component& component) { component.OnFocus(focused); });
}

void World::NotifyQuit() {
    ForEachLive([](Component& component) { component.OnQuit(); });
}

bool World::IsBusy() const {
    // Objects that wait to be destroyed do not count.
    return scheduler.IsBusy() || !posted.empty() || !toStart.empty() || sceneToLoad.has_value();
}

} // namespace engine
