// Items that are joined: each pair works from the view of either item, with the other one selected.

#include "Commons/Scripts/GameManager.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::Not;

struct Join {
    std::string scene;
    /// Whose view is open, and which item is selected over it.
    std::string shown;
    std::string selected;
    std::string made;
    std::string textID;
};

/// What a press on an item's view reaches is named after the item: "item_candle_01a" has "Up_Item_Candle_01a".
std::string ViewOf(const std::string& itemName) {
    std::string name = "Up_Item_" + itemName.substr(5);
    name[8] = static_cast<char>(std::toupper(name[8]));
    return name;
}

std::vector<Join> Joins() {
    const Join pairs[] = {
        {"Stage01", "item_candle_01a", "item_match_01", "item_candle_01b", "ロウソク+マッチ"},
        {"Stage03", "item_bottle_02", "item_rindou_01", "item_bottle_03", "水入りビン＋リンドウ"},
        {"Stage04", "item_stick_01", "item_cord_01", "item_stick_02", "紐＋木の棒"},
        {"Stage07", "item_cup_03", "item_braid_01", "item_cup_04", "台座＋糸"},
        {"Stage07", "item_letter_02", "item_bracelet_01", "item_letter_03", "手紙＋ブレスレット"},
    };
    std::vector<Join> joins;
    for (const Join& pair : pairs) {
        joins.push_back(pair);
        joins.push_back({pair.scene, pair.selected, pair.shown, pair.made, pair.textID});
    }
    return joins;
}

} // namespace

TEST(Combine, EveryPairWorksFromTheViewOfEitherItem) {
    for (const Join& join : Joins()) {
        SCOPED_TRACE(join.scene + ": " + join.selected + " on " + ViewOf(join.shown));
        playtest::Player player({.scene = join.scene});
        player.Read();
        const auto targets = player.Look().targets;
        if (std::ranges::any_of(targets, [](const auto& target) { return target.name == "TutorialClose"; }))
            player.Tap("TutorialClose");
        player.Settle();

        GameManager::instance->ItemGet(join.shown, true);
        GameManager::instance->ItemGet(join.selected, true);
        // The first press on an item selects it, the second opens its view, which tells of it.
        player.TapItem(join.shown);
        player.TapItem(join.shown);
        player.Settle();
        player.Tap("TapCatcher");
        player.Settle();
        ASSERT_EQ(player.Look().view, join.shown);
        player.TapItem(join.selected);
        player.Tap(ViewOf(join.shown));
        player.Settle();

        const playtest::State state = player.Look();
        EXPECT_EQ(state.dialogue, join.textID);
        EXPECT_THAT(state.items, Contains(join.made));
        EXPECT_THAT(state.items, Not(Contains(join.shown)));
        EXPECT_THAT(state.items, Not(Contains(join.selected)));
        player.CheckLog();
    }
}
