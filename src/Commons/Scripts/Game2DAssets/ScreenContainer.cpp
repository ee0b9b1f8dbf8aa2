/*
 * Gives access to named groups of scene objects and finds the blocking child, turning a gap in the
 * scene's setup into an exception that says what is lacking.
 */
#include "Commons/Scripts/Game2DAssets/ScreenContainer.h"

#include "engine/core/Fields.h"

void ScreenContainer::Load(Fields& fields) {
    fields.Optional("objectList", objectList);
}

const ObjectList& ScreenContainer::List(const std::string& key) const {
    // Tested first so that the message names the object and the key, which the exception from at()
    // would not.
    if (!objectList.contains(key))
        throw std::out_of_range(fmt::format("{} has no list {}", Object().name, key));
    return objectList.at(key);
}

SceneObject& ScreenContainer::Entry(const std::string& key, std::size_t index) const {
    // A missing list raises inside List, before any index is compared.
    if (index >= List(key).size())
        throw std::out_of_range(fmt::format("the list {} has no entry {}", key, index));
    return *List(key)[index];
}

SceneObject& ScreenContainer::FindBlocker() const {
    SceneObject* found = nullptr;
    for (const auto& child : Object().Children())
        if (child->name == "Blocker")
            found = child.get();
    if (!found)
        throw std::out_of_range(fmt::format("{} has no child named Blocker", Object().Path()));
    return *found;
}
