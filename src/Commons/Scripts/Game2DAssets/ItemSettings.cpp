/*
 * Looks up an item's sprite and description by name in two independent lists, so an item may have
 * one without the other.
 */
#include "Commons/Scripts/Game2DAssets/ItemSettings.h"

#include "engine/core/Fields.h"

void ItemSettings::ItemData::Load(Fields& fields) {
    fields.Required("id", id);
    fields.Optional("description", description);
}

void ItemSettings::Load(Fields& fields) {
    fields.Optional("ITEM_DATA", ITEM_DATA);
    fields.Optional("ITEM_SPRITE", ITEM_SPRITE);
}

engine::Sprite ItemSettings::SpriteOf(const std::string& itemName) const {
    // Searches from the front, so the first of several sprites with the same name wins.
    const auto found = std::ranges::find(ITEM_SPRITE, itemName, &engine::Sprite::Name);
    return found == ITEM_SPRITE.end() ? engine::Sprite() : *found;
}

std::string ItemSettings::DescriptionOf(const std::string& itemName) const {
    // An item without a row and one whose description is empty give the same result.
    const auto found = std::ranges::find(ITEM_DATA, itemName, &ItemData::id);
    return found == ITEM_DATA.end() ? "" : found->description;
}
