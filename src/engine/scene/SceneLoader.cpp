/*
 * Turns scene files into object trees. A file is found and parsed through one cache, read depth
 * first into a SceneDraft with its includes ahead of its own objects and changes, and given its
 * components only when all of it has been read. The set of files already read lasts for one build,
 * while the cache of parsed files lasts as long as the loader.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Fields.h"
#include "engine/scene/SceneDraft.h"
#include "engine/scene/Yaml.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr const char* PIECE_FOLDER = "scenes";

} // namespace

SceneLoader::SceneLoader(ComponentTable table, std::string sceneFolder)
    : table(std::move(table)), sceneFolder(std::move(sceneFolder)) {}

std::unique_ptr<SceneObject> SceneLoader::Build(const std::string& name) {
    const Value* file = FindFile(sceneFolder, name);
    if (!file)
        throw ContentError(sceneFolder + '/' + name + ".yaml: there is no such scene");
    return BuildFrom(*file);
}

std::unique_ptr<SceneObject> SceneLoader::BuildFromText(const std::string& yaml) {
    return BuildFrom(ParseYaml(yaml, "text"));
}

SceneObject& SceneLoader::Instantiate(const std::string& piece, SceneObject& parent) {
    const Value* file = FindFile(PIECE_FOLDER, piece);
    if (!file)
        throw ContentError("unknown piece " + piece);
    // The piece is built apart from the running scene, so a faulty one throws before `parent` is
    // touched.
    const std::unique_ptr<SceneObject> holder = BuildFrom(*file);
    if (holder->Children().size() != 1)
        file->Fail("a template has exactly one top-level object");
    return parent.AddChild(holder->TakeChild(*holder->Children().front()));
}

std::unique_ptr<SceneObject> SceneLoader::BuildFrom(const Value& file) {
    SceneDraft draft;
    std::set<const Value*> included;
    Read(file, draft, included);
    return std::move(draft).Finish(table);
}

void SceneLoader::Read(const Value& file, SceneDraft& draft, std::set<const Value*>& included) {
    // Files are told apart by address, which works because FindFile returns the same cached Value
    // for the same path. A piece that two others include is read once, and a circle of includes
    // ends here.
    if (!included.insert(&file).second)
        return;
    const ObjectLookup noObjects;
    for (const Value& key : Field{file, noObjects}.Map().keys)
        if (key.text != "include" && key.text != "objects" && key.text != "change")
            key.Fail("unknown key " + key.text + ": a file holds include, objects and change");

    if (const Value* include = file.Find("include"))
        for (const Value& name : Field{*include, noObjects}.List()) {
            const Value* piece = FindFile(PIECE_FOLDER, name.text);
            if (!piece)
                name.Fail("unknown piece " + name.text);
            Read(*piece, draft, included);
        }
    if (const Value* objects = file.Find("objects"))
        draft.AddObjects(*objects);
    // Changes go in last, when the draft already holds the objects of this file and of its
    // includes.
    if (const Value* changes = file.Find("change"))
        draft.ChangeObjects(*changes);
}

const Value* SceneLoader::FindFile(const std::string& folder, const std::string& name) {
    const std::string address = folder + '/' + name + ".yaml";
    // Adding to a std::map leaves pointers to its entries valid, which Read needs while it
    // recurses. A missing file is not remembered, so the next call looks on disk again.
    if (const auto known = files.find(address); known != files.end())
        return &known->second;
    const std::optional<std::string> text = ReadFile(Assets::Get().Root() / address);
    return text ? &files.emplace(address, ParseYaml(*text, address)).first->second : nullptr;
}

} // namespace engine
