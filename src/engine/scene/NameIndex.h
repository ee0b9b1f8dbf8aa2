#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"

#include <unordered_map>

namespace engine {

/// Finds the objects of a scene by the ends of their paths, as scene files name them.
class NameIndex {
public:
    void Add(SceneObject& object) { objects[object.name].push_back(&object); }

    /// Looks under `from` first and then under each of its ancestors. Of several objects found there, a path written
    /// out in full from that place wins, and then one with no steps left out. Fails if none or two remain.
    /// `ignored` is never found.
    SceneObject& Find(const Value& name, const SceneObject& from, const SceneObject* ignored = nullptr) const;

private:
    std::unordered_map<std::string, std::vector<SceneObject*>> objects;
};

} // namespace engine
