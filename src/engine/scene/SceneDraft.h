#pragma once

#include "engine/scene/ComponentTable.h"
#include "engine/scene/NameIndex.h"

namespace engine {

struct Field;
struct Picture;
struct PictureObject;

/// A scene while its files are being read. The objects exist from the start, but their components are only planned,
/// since any later file may still change their fields or add the objects that they name.
class SceneDraft {
public:
    /// Takes a file's `objects`.
    void AddObjects(const Value& objects);
    /// Takes a file's `change`.
    void ChangeObjects(const Value& changes);

    /// Makes the components and returns the scene, as the children of a nameless object.
    std::unique_ptr<SceneObject> Finish(const ComponentTable& table) &&;

private:
    struct PlannedComponent {
        Value type;
        Value fields;
    };

    struct Plan {
        std::vector<PlannedComponent> components;
        const Picture* picture = nullptr;
        const PictureObject* drawn = nullptr; ///< Its part of `picture`.
        Value arrangement;
        bool placed = false; ///< A file gave it a position.
    };

    SceneObject& NewChild(SceneObject& parent, const std::string& name);
    void Describe(SceneObject& object, const Value& description);
    void Set(SceneObject& object, const Value& key, const Field& field);
    void PlanComponent(SceneObject& object, const Value& type, const Value& fields);
    void CopyInto(SceneObject& copy, const SceneObject& original);
    void AddDrawn(SceneObject& parent, const Picture& picture, const std::vector<PictureObject>& drawn);
    /// The world point, on a page at rest, of an object's origin.
    Vec2 PivotOf(const SceneObject& object);
    void Arrange(SceneObject& object, const Field& arrangement);

    std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>("");
    std::unordered_map<const SceneObject*, Plan> plans;
    NameIndex names;
};

} // namespace engine
