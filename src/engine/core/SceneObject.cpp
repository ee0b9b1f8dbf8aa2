/*
 * Keeps the scene tree and works out what in it is active. Attaching a child or switching an
 * object goes through Refresh, which settles the flags of the whole subtree, then stops routines,
 * and last lets the components catch up. Activity spreads down from the World's root, and
 * destruction is only queued here for the World to carry out.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

// Nothing is cached: each call walks up to the top of the tree, so a moved ancestor shows at once.
Pose SceneObject::WorldPose() const {
    return parent ? parent->WorldPose().Nest(LocalPose()) : LocalPose();
}

void SceneObject::SetWorldPosition(Vec3 point) {
    position = parent ? parent->WorldPose().ToInner(point) : point;
}

void SceneObject::SetActive(bool value) {
    active = value;
    Refresh();
}

void SceneObject::Refresh() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    // Whatever changed took the same new state as this object, so its flag speaks for all of them.
    // Routines stop before any component is told.
    if (!affected.empty() && !activeInWorld)
        Scheduler::Get().StopInactive();
    for (Component* component : affected)
        component->CatchUp();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    // Without a parent the result is false, which keeps a tree outside the world inactive.
    const bool nowActive = active && parent && parent->activeInWorld;
    // Children depend on this flag and their own, so where it stays the same nothing below can
    // change.
    if (nowActive == activeInWorld)
        return;
    activeInWorld = nowActive;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->SpreadActive(affected);
}

void SceneObject::Destroy() {
    // The queue holds a Ref, so an object queued twice, or destroyed with its parent first, is
    // simply found empty later.
    World::Get().toDestroy.emplace_back(this);
}

void SceneObject::KeepAcrossScenes() {
    // ReplaceScene looks at the flag of top-level objects only, so the mark has to travel all the
    // way up.
    for (SceneObject* object = this; object; object = object->parent)
        object->kept = true;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return AddChild(std::make_unique<SceneObject>(std::move(childName)));
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject& added = *children.emplace_back(std::move(child));
    added.parent = this;
    added.Refresh();
    return added;
}

std::unique_ptr<SceneObject> SceneObject::TakeChild(const SceneObject& child) {
    std::unique_ptr<SceneObject> taken;
    for (auto& slot : children)
        if (slot.get() == &child)
            taken = std::move(slot);
    // Taking the child left a null slot, which goes here. For an object that is not a direct child
    // nothing changes and the result is null.
    std::erase(children, nullptr);
    return taken;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : children)
        if (child->name == childName)
            return child.get();
    return nullptr;
}

SceneObject& SceneObject::Child(std::string_view childName) const {
    if (SceneObject* child = FindChild(childName))
        return *child;
    throw std::out_of_range(fmt::format("{} has no child named {}", Path(), childName));
}

std::string SceneObject::Path() const {
    // The topmost object is left out of the path of those below it: "Play" under "Menu" under the
    // root gives "Menu/Play".
    return parent && parent->parent ? parent->Path() + '/' + name : name;
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.CatchUp();
    return added;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}", Path(), ShortTypeName(type)));
}

} // namespace engine
