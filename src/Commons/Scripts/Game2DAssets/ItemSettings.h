#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/graphics/Sprite.h"

/// A scene's items. An item has one name: that of its sprite, of its zoom view and of its row of data.
class ItemSettings : public Component {
public:
    struct ItemData {
        std::string id;
        /// Shown when the item is enlarged, unless it is empty.
        std::string description;

        void Load(Fields& fields);
    };

    std::vector<ItemData> ITEM_DATA;
    std::vector<engine::Sprite> ITEM_SPRITE;

    void Load(Fields& fields) override;

    /// Both are empty for an unknown item.
    engine::Sprite SpriteOf(const std::string& itemName) const;
    std::string DescriptionOf(const std::string& itemName) const;
};
