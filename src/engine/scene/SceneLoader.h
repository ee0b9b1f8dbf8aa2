#pragma once

#include "engine/core/Service.h"
#include "engine/core/Value.h"
#include "engine/scene/ComponentTable.h"

#include <set>

namespace engine {

class SceneDraft;

/// Builds scenes from the YAML files that docs/content.md describes. A file is parsed once and kept. Whatever is
/// wrong with one raises a ContentError with file and line, before anything has reached the world.
class SceneLoader : public Service<SceneLoader> {
public:
    /// Scenes are looked for in `sceneFolder` of the content; the pieces that they include always under "scenes".
    explicit SceneLoader(ComponentTable table, std::string sceneFolder = "scenes");

    /// The scene of that name, ready for the World.
    std::unique_ptr<SceneObject> Build(const std::string& name);
    std::unique_ptr<SceneObject> BuildFromText(const std::string& yaml);

    /// Adds a new copy of a piece, such as "shared/spark", to the running scene. The piece has one top-level object,
    /// which is returned, and names nothing outside itself.
    SceneObject& Instantiate(const std::string& piece, SceneObject& parent);

private:
    std::unique_ptr<SceneObject> BuildFrom(const Value& file);
    void Read(const Value& file, SceneDraft& draft, std::set<const Value*>& included);
    /// The parsed file, or null if there is none.
    const Value* FindFile(const std::string& folder, const std::string& name);

    ComponentTable table;
    std::string sceneFolder;
    std::map<std::string, Value> files;
};

} // namespace engine
