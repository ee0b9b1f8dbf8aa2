/*
 * Reads picture manifests into sprites and a tree of objects, and keeps them for lookup by
 * address. The sprites are read first, because the objects refer to them by index through a map of
 * names. FindSprite goes through Find, so either call may be the one that reads the manifest.
 */
#include "engine/assets/Picture.h"

#include "engine/assets/Assets.h"
#include "engine/core/Value.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace engine {
namespace {

using nlohmann::json;

// The numbers fill the fields in their declared order, such as x, y, width and height. Fewer than
// four raise a json exception, which Find turns into a ContentError.
template <class Four>
Four ReadFour(const json& numbers) {
    return {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)};
}

PagePoint ReadPivot(const json& entry) {
    return {entry.at("pivot").at(0), entry.at("pivot").at(1)};
}

// Calls itself for each object's children, so the result nests as the manifest does. A missing
// "objects" means none.
std::vector<PictureObject> ReadObjects(const json& parent, const std::unordered_map<std::string, int>& sprites) {
    std::vector<PictureObject> objects;
    if (!parent.contains("objects"))
        return objects;
    for (const json& entry : parent.at("objects")) {
        // These flags go by the key's presence alone: even "inactive": false makes an object
        // inactive.
        PictureObject& object = objects.emplace_back(PictureObject{.name = entry.at("name"),
                                                                   .pivot = ReadPivot(entry),
                                                                   .inactive = entry.contains("inactive"),
                                                                   .transparent = entry.contains("transparent"),
                                                                   .unseen = entry.contains("unseen"),
                                                                   .untappable = entry.contains("untappable")});
        // An object draws the sprite that shares its name. Without one it keeps -1.
        if (const auto sprite = sprites.find(object.name); sprite != sprites.end())
            object.sprite = sprite->second;
        if (entry.contains("tap"))
            object.tap = ReadFour<PageRect>(entry.at("tap"));
        object.children = ReadObjects(entry, sprites);
    }
    return objects;
}

/// The sprites lie in a folder that is named like the picture, beside its manifest.
Picture ReadPicture(const json& manifest, std::string_view address, const std::filesystem::path& folder) {
    Picture picture;
    std::unordered_map<std::string, int> indexByName;
    for (const json& entry : manifest.at("sprites")) {
        const std::string name = entry.at("name");
        // The size before the push is the index the sprite is about to get, 0 for the first.
        indexByName[name] = static_cast<int>(picture.sprites.size());
        // For the picture "town/sc00", a sprite named Sc00_Board gets the address
        // "town/sc00#Sc00_Board" and the file Sc00_Board.webp in the folder town/sc00.
        picture.sprites.push_back({
            .address = std::string(address) + '#' + name,
            .file = folder / (name + ".webp"),
            .box = ReadFour<PageRect>(entry.at("box")),
            .pivot = ReadPivot(entry),
            .slice = entry.contains("slice") ? ReadFour<SliceBorders>(entry.at("slice")) : SliceBorders{},
            .opaque = entry.at("opaque"),
            .half = entry.contains("half") ? folder / (name + ".half.webp") : std::filesystem::path(),
        });
    }
    picture.objects = ReadObjects(manifest, indexByName);
    return picture;
}

} // namespace

const Picture* Picture::Find(std::string_view address) {
    // Entries are never erased or altered, and an unordered_map does not move its elements when it
    // grows. That keeps the returned pointers valid.
    static std::unordered_map<std::string, Picture> byFolder;

    // The root is part of the key, so the same address under another content root is a separate
    // entry.
    const std::string folder = (Assets::Get().Root().string() + "/art/").append(address);
    if (const auto known = byFolder.find(folder); known != byFolder.end())
        return &known->second;
    // A missing manifest is not remembered, so each further call looks for the file again.
    const std::optional<std::string> manifest = ReadFile(folder + ".json");
    if (!manifest)
        return nullptr;
    try {
        Picture picture = ReadPicture(json::parse(*manifest), address, std::filesystem::absolute(folder));
        // Stored only once it has been read in full, so a damaged manifest raises on every call
        // and leaves no partial picture behind.
        return &byFolder.emplace(folder, std::move(picture)).first->second;
    } catch (const json::exception& error) {
        throw ContentError(folder + ".json: " + error.what());
    }
}

const PictureSprite* Picture::FindSprite(std::string_view address) {
    // Without a '#', the whole address names the picture. The search below then finds nothing,
    // since each sprite's address contains one, and the answer is null.
    const Picture* picture = Find(address.substr(0, address.find('#')));
    if (!picture)
        return nullptr;
    const auto found = std::ranges::find(picture->sprites, address, &PictureSprite::address);
    return found == picture->sprites.end() ? nullptr : &*found;
}

} // namespace engine
