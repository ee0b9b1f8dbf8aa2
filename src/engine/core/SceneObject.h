#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

/// A named node of the scene tree. It owns its children and its components. A tree can be put together outside the
/// world, where nothing in it is active, and comes to life when the world takes it in.
class SceneObject : public Tracked {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    std::string name;
    /// Within the parent, in world units: y is up and a smaller z is nearer.
    Vec3 position{0};
    /// Degrees about each axis. Everything is flat, so only z shows; it turns anticlockwise.
    Vec3 rotation{0};
    Vec3 scale{1};

    Pose LocalPose() const { return {position, rotation.z, Vec2(scale)}; }
    Pose WorldPose() const;
    Vec3 WorldPosition() const { return WorldPose().position; }
    void SetWorldPosition(Vec3 point);

    /// The object's own flag, which its ancestors leave alone.
    bool IsActive() const { return active; }
    /// It is in the world, and active with all its ancestors.
    bool IsActiveInWorld() const { return activeInWorld; }
    void SetActive(bool value);

    /// Takes effect at the end of the frame.
    void Destroy();
    /// Lets this object, with the whole top-level tree that it is in, outlive scene loads.
    void KeepAcrossScenes();

    SceneObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    SceneObject& AddChild(std::string childName);
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    /// Gives up a child, so that it can be added elsewhere. Only in a tree outside the world.
    std::unique_ptr<SceneObject> TakeChild(const SceneObject& child);
    /// The first direct child of that name, or null.
    SceneObject* FindChild(std::string_view childName) const;
    /// The same, but raises if there is none.
    SceneObject& Child(std::string_view childName) const;
    /// The names from the top level down to this object, joined by slashes.
    std::string Path() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// On an active object the component is created at once.
    Component& Add(std::unique_ptr<Component> component);
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }

    /// The first component that is a T, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// The same, but raises if there is none.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>())
            return *found;
        ThrowMissing(typeid(T));
    }

    /// Every T on this object and below it, in tree order.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> found;
        Visit([&](SceneObject& object) {
            if (includeInactive || object.activeInWorld)
                for (const auto& component : object.components)
                    if (auto* match = dynamic_cast<T*>(component.get()))
                        found.push_back(match);
        });
        return found;
    }

    /// Calls `visitor` with this object and all below it, in tree order. It must not add objects.
    template <class Visitor>
    void Visit(Visitor&& visitor) {
        visitor(*this);
        for (const auto& child : children)
            child->Visit(visitor);
    }

private:
    friend class World;

    /// Brings `activeInWorld` up to date from here down, and only then tells the components.
    void Refresh();
    void SpreadActive(std::vector<Component*>& affected);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInWorld = false;
    bool kept = false;
};

} // namespace engine
