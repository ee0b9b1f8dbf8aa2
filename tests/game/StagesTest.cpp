// Pieces of the stages that their walkthroughs pass by: each plays a stage from a state that is set up for it.

#include "Commons/Scripts/Game2DAssets/GameScreen.h"
#include "Commons/Scripts/Game2DAssets/GimmicChange.h"
#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/TextAssets/TextPause.h"
#include "Commons/Scripts/UIAssets/UICharacter.h"
#include "Commons/Scripts/UIAssets/UIClear.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "Commons/Scripts/UIAssets/UIText.h"
#include "engine/core/World.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/PressMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/Scripts/YorunStage01.h"
#include "game/Scripts/YorunStage03.h"
#include "game/Scripts/YorunStage04.h"
#include "game/Scripts/YorunStage06.h"
#include "game/Scripts/YorunStage07.h"
#include "game/Scripts/YorunStage08.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <span>

namespace {

using testing::Contains;
using testing::Not;

/// Plays a stage past its intro, to where it is ready for the first tap.
void PlayToTheFirstTap(playtest::Player& player) {
    player.Read();
    const auto targets = player.Look().targets;
    if (std::ranges::any_of(targets, [](const auto& target) { return target.name == "TutorialClose"; }))
        player.Tap("TutorialClose");
    player.Settle();
}

/// A stage, past its intro and ready for the first tap.
struct Stage {
    explicit Stage(const std::string& scene) : player({.scene = scene}) { PlayToTheFirstTap(player); }

    /// Gives the items. The last one is selected.
    void Give(std::initializer_list<std::string> itemNames) {
        for (const std::string& itemName : itemNames)
            GameManager::instance->ItemGet(itemName, true);
    }

    /// A press on an item selects it, or opens its view if it was selected. The view tells of the item.
    void OpenView(const std::string& itemName) {
        if (player.Look().selected != itemName)
            player.TapItem(itemName);
        player.TapItem(itemName);
        player.Settle();
        player.Tap("TapCatcher");
        player.Settle();
    }

    void Press(const std::string& name) {
        player.Tap(name);
        player.Settle();
    }

    /// Presses on until that dialogue has closed.
    void ReadThrough(const std::string& textID) {
        while (player.Look().dialogue == textID) {
            player.Tap(playtest::PixelThatReadsOn());
            player.Settle();
        }
    }

    template <class Script>
    static Script& Scene() {
        return dynamic_cast<Script&>(*GameManager::instance);
    }

    playtest::Player player;
};

/// What a press on an item's view reaches is named after the item: "item_candle_01a" has "Up_Item_Candle_01a".
std::string ViewOf(const std::string& itemName) {
    std::string name = "Up_Item_" + itemName.substr(5);
    name[8] = static_cast<char>(std::toupper(name[8]));
    return name;
}

/// The first object of that name, active or not.
engine::SceneObject* FindAnywhere(const engine::SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (child->name == name)
            return child.get();
        if (engine::SceneObject* found = FindAnywhere(*child, name))
            return found;
    }
    return nullptr;
}

/// Every id that a sprite's drawing reaches through `href="#id"`, from its group in any picture under content/art and
/// through the shapes of art/lib, its own name included: what a figure wears, down to its eyes and mouth.
std::set<std::string> DrawingOf(std::string_view spriteName) {
    static const std::string pictures = [] {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator("content/art"))
            if (entry.path().extension() == ".svg") {
                std::ifstream file(entry.path());
                all.append(std::istreambuf_iterator<char>(file), {});
            }
        return all;
    }();
    // The element that holds the id, to its end: a group to its matching close, anything else to its own close.
    const auto element = [](std::string_view id) -> std::string_view {
        const std::size_t at = pictures.find("id=\"" + std::string(id) + "\"");
        if (at == std::string::npos)
            return {};
        const std::size_t start = pictures.rfind('<', at);
        if (pictures.compare(start, 3, "<g ") != 0)
            return std::string_view(pictures).substr(start, pictures.find('>', at) - start);
        std::size_t depth = 0;
        for (std::size_t next = start;; ++next) {
            next = pictures.find_first_of('<', next);
            if (pictures.compare(next, 3, "<g ") == 0 || pictures.compare(next, 3, "<g>") == 0)
                ++depth;
            else if (pictures.compare(next, 4, "</g>") == 0 && --depth == 0)
                return std::string_view(pictures).substr(start, next - start);
        }
    };
    std::set<std::string> reached{std::string(spriteName)};
    std::vector<std::string> open{std::string(spriteName)};
    while (!open.empty()) {
        const std::string_view drawing = element(open.back());
        open.pop_back();
        for (std::size_t at = drawing.find("href=\"#"); at != std::string_view::npos;
             at = drawing.find("href=\"#", at)) {
            at += 7;
            std::string id(drawing.substr(at, drawing.find('"', at) - at));
            if (reached.insert(id).second)
                open.push_back(std::move(id));
        }
    }
    return reached;
}

/// Plays on to the line of that talk: runs what leads up to it, presses through what comes first, and opens the talk
/// if nothing leads to it.
void ReadTo(playtest::Player& player, const std::string& talk, const std::string& line, void (*before)() = nullptr) {
    player.Settle();
    if (before)
        before();
    else if (player.Look().dialogue != talk)
        GameManager::instance->TextShow(talk);
    player.Settle();
    for (int presses = 0; player.Look().text.find(line) == std::string::npos; ++presses) {
        ASSERT_LT(presses, 100) << "no line " << line;
        if (player.Look().dialogue.empty())
            GameManager::instance->TextShow(talk);
        else
            player.Tap(playtest::PixelThatReadsOn());
        player.Settle();
    }
    ASSERT_EQ(player.Look().dialogue, talk);
}

/// A line of a stage's talk, and what no portrait shown with it may bear.
struct LineAndPortraits {
    const char* scene;
    const char* talk;
    const char* line;
    const char* barred;
};

/// Plays each stage on to its line, and checks every portrait on the dialogue window's edge then.
void CheckPortraitsAt(std::span<const LineAndPortraits> cases,
                      const std::function<void(const engine::SceneObject&, std::string_view barred)>& check) {
    for (const LineAndPortraits& each : cases) {
        SCOPED_TRACE(std::string(each.line) + " " + each.barred);
        playtest::Player player({.scene = each.scene});
        ReadTo(player, each.talk, each.line);
        if (testing::Test::HasFatalFailure())
            return;
        for (const auto& portrait : UIManager::instance->uiText->textCharacter->Object().Children())
            if (portrait->IsActive() && portrait->Find<engine::Image>())
                check(*portrait, each.barred);
        player.CheckLog();
    }
}

/// The stage's clear action, as its table starts it.
template <class Script>
void StartClear() {
    Script& script = Stage::Scene<Script>();
    script.StartRoutine(script.ClearEvent());
}

} // namespace

TEST(Stages, JoinedItemsWorkFromTheViewOfEitherItem) {
    struct Join {
        std::string scene;
        /// Whose view is open, and which item is selected over it.
        std::string shown;
        std::string selected;
        std::string made;
        std::string textID;
    };
    const Join pairs[] = {
        {"Stage01", "item_candle_01a", "item_match_01", "item_candle_01b", "ロウソク+マッチ"},
        {"Stage03", "item_bottle_02", "item_rindou_01", "item_bottle_03", "水入りビン＋リンドウ"},
        {"Stage04", "item_stick_01", "item_cord_01", "item_stick_02", "紐＋木の棒"},
        {"Stage07", "item_cup_03", "item_braid_01", "item_cup_04", "台座＋糸"},
        {"Stage07", "item_letter_02", "item_bracelet_01", "item_letter_03", "手紙＋ブレスレット"},
    };
    for (const Join& pair : pairs)
        for (const Join& join : {pair, Join{pair.scene, pair.selected, pair.shown, pair.made, pair.textID}}) {
            SCOPED_TRACE(join.scene + ": " + join.selected + " on " + ViewOf(join.shown));
            Stage stage(join.scene);
            stage.Give({join.shown, join.selected});
            stage.OpenView(join.shown);
            ASSERT_EQ(stage.player.Look().view, join.shown);
            stage.player.TapItem(join.selected);
            stage.Press(ViewOf(join.shown));

            const playtest::State state = stage.player.Look();
            EXPECT_EQ(state.dialogue, join.textID);
            EXPECT_THAT(state.items, Contains(join.made));
            EXPECT_THAT(state.items, Not(Contains(join.shown)));
            EXPECT_THAT(state.items, Not(Contains(join.selected)));
            stage.player.CheckLog();
        }
}

TEST(Stages, TheScrapsAreLaidOutOnThePhotoFromTheViewOfEither) {
    for (const auto& [shown, selected] :
         {std::pair{"item_photo_01", "item_scraps_01"}, {"item_scraps_01", "item_photo_01"}}) {
        SCOPED_TRACE(shown);
        Stage stage("Stage03");
        stage.Give({shown, selected});
        stage.OpenView(shown);
        stage.player.TapItem(selected);
        stage.Press(ViewOf(shown));
        EXPECT_EQ(stage.player.Look().view, "St03_Photo_Scraps");
        stage.player.CheckLog();
    }
}

TEST(Stages, ThePiggyBanksDialTurnsEitherWayAndStartsAgainFromNothing) {
    Stage stage("Stage04");
    stage.Give({"item_box_02"});
    stage.OpenView("item_box_02");
    stage.Press("Up_Item_Box_02");
    stage.player.Read();
    ASSERT_EQ(stage.player.Look().view, "St04_Input_01");

    const engine::SceneObject& dial = *engine::World::Get().FindObject("St04_Dial");
    // Turn 0 is to the left, a notch of 36 degrees.
    const std::pair<const char*, float> presses[] = {
        {"St04_Turn_00", 36},  {"St04_Turn_00", 72},  {"St04_Turn_01", 36}, {"St04_Reset", 0},
        {"St04_Turn_01", -36}, {"St04_Turn_01", -72}, {"St04_Enter", 0},
    };
    for (const auto& [press, degrees] : presses) {
        SCOPED_TRACE(press);
        stage.Press(press);
        EXPECT_FLOAT_EQ(dial.rotation.z, degrees);
    }
    EXPECT_EQ(stage.player.Look().dialogue, "レンジ入力失敗");
    stage.player.CheckLog();
}

TEST(Stages, TheFriendsHoldTheBottleUntilTheyTradeItForTheHomework) {
    Stage stage("Stage03");
    // They come to the shop once the gentian is picked; here they are simply sent there.
    engine::SceneObject* found = FindAnywhere(engine::World::Get().Root(), "Sc01_Friends_01");
    ASSERT_NE(found, nullptr);
    engine::SceneObject& friends = *found;
    friends.SetActive(true);
    stage.Press("MoveRight");
    stage.Press("Sc01_Friends_01");
    stage.player.Read();
    const engine::Sprite holding = friends.Get<engine::SpriteRenderer>().sprite;

    // Asked again without the homework, they still have it.
    stage.Press("Sc01_Friends_01");
    EXPECT_EQ(stage.player.Look().dialogue, "友達");
    stage.player.Read();
    EXPECT_EQ(friends.Get<engine::SpriteRenderer>().sprite, holding);

    stage.Give({"item_homework_01"});
    stage.Press("Sc01_Friends_01");
    EXPECT_EQ(stage.player.Look().dialogue, "宿題使用");
    stage.player.Read();
    EXPECT_THAT(stage.player.Look().items, Contains("item_bottle_01"));
    EXPECT_EQ(friends.Get<engine::SpriteRenderer>().sprite.Name(), "Sc01_Friends_Given");
    stage.player.CheckLog();
}

TEST(Stages, TheMainScreensShowWhatWasDoneCloseBy) {
    // What the stage changes in a close-up, and the main screen's drawing of the same thing.
    struct Case {
        const char* scene;
        const char* closeBy;
        bool closeByAfter;
        const char* onScreen;
        bool shownAfter;
    };
    const Case cases[] = {
        {"Stage01", "St01_Use_Candle", false, "Sc00_Hokora_Candle", true},      // the lit candle set on its stand
        {"Stage02", "St02_Get_Food_04", true, "St02_Window_Warm_Screen", true}, // the warm udon behind the glass
        {"Stage03", "Sc03_Photo", false, "Sc03_Fridge_Photo", false},           // the torn photograph taken
        {"Stage03", "Sc04_Dictionary", false, "Sc04_Shelf_Dictionary", false},  // the field guide taken off the shelf
        {"Stage03", "St03_Rindou", false, "Sc05_Rindou_Stalk", false},          // the gentian picked
        {"Stage04", "St04_Foot", false, "Sc01_Prints", false},                  // the paw prints gone
        {"Stage04", "St04_Stick", false, "Sc05_Rindou_Stick", false},           // the branch picked up
        {"Stage04", "Sc04_Box_01", false, "Sc04_Shelf_Piggy", false},           // the piggy bank taken
        {"Stage05", "St05_Splash", false, "Sc06_Omikuji_Mud", false},           // the mud wiped off the machine
        {"Stage05", "Sc06_Acorns", true, "St05_Raked", true},                   // the acorns raked out
        {"Stage05", "Sc06_Charm", true, "Sc06_Shop_Charms", true},              // the charms set in order
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.scene);
        Stage stage(each.scene);
        engine::SceneObject* closeBy = FindAnywhere(engine::World::Get().Root(), each.closeBy);
        engine::SceneObject* onScreen = FindAnywhere(engine::World::Get().Root(), each.onScreen);
        ASSERT_NE(closeBy, nullptr);
        ASSERT_NE(onScreen, nullptr);
        const auto& drawing = onScreen->Get<engine::SpriteRenderer>();
        EXPECT_EQ(drawing.IsEnabled(), !each.shownAfter);
        closeBy->SetActive(each.closeByAfter);
        stage.player.Step();
        EXPECT_EQ(drawing.IsEnabled(), each.shownAfter);
    }
}

TEST(Stages, WhatIsTurnedCloseByIsDrawnSoWhereItShowsAgain) {
    // A changer's close-up, and its pieces drawn again on the view that it opens from.
    struct Case {
        const char* scene;
        const char* changer;
        const char* copies;
    };
    for (const Case& each : {Case{"Stage05", "St05_Input_01", "St05_Lock_Fish_0"},   // the fish on the machine
                             Case{"Stage06", "St06_Input_01", "St06_Lock_Digit_0"},  // the drums on the bicycle
                             Case{"Stage06", "St06_Input_02", "St06_Box_Sign_0"}}) { // the signs on the box
        SCOPED_TRACE(each.changer);
        Stage stage(each.scene);
        const auto& views = FindAnywhere(engine::World::Get().Root(), "Views")->Children();
        const auto view = std::ranges::find(views, each.changer, [](const auto& child) { return child->name; });
        ASSERT_NE(view, views.end());
        auto& changer = (*view)->Get<GimmicChange>();
        // What a copy draws, and the look of the index that its piece stands at.
        const bool turns = changer.changeTarget == GimmicChange::ChangeTarget::Rotation;
        const auto drawn = [&](const engine::SceneObject& copy) {
            return turns ? fmt::format("{}", copy.rotation.z)
                         : std::string(copy.Get<engine::SpriteRenderer>().sprite.Name());
        };
        const auto look = [&](std::size_t place) {
            const int index = changer.changeInputs.at(place);
            return turns ? fmt::format("{}", changer.changeRotations.at(index).z)
                         : std::string(changer.changeSprites.at(index).Name());
        };
        for (const int piece : {0, 2, 2, 1}) {
            changer.OnChangeInput(piece);
            for (std::size_t place = 0; place < changer.changeObjects.size(); ++place) {
                SCOPED_TRACE(place);
                const auto* copy = FindAnywhere(engine::World::Get().Root(), fmt::format("{}{}", each.copies, place));
                ASSERT_NE(copy, nullptr);
                EXPECT_EQ(drawn(*copy), look(place));
            }
        }
        EXPECT_NE(look(2), look(3));
        stage.player.CheckLog();
    }
}

TEST(Stages, ATraceStaysDrawnUntilHerWordsAboutItAreDone) {
    for (const char* trace : {"St04_Foot", "St04_Grass"}) {
        SCOPED_TRACE(trace);
        Stage stage("Stage04");
        GameManager::instance->UpscreenShow("Sc01_Door", GameManager::Situation::NoSound);
        stage.player.Settle();
        const engine::SceneObject* drawn = FindAnywhere(engine::World::Get().Root(), trace);
        ASSERT_NE(drawn, nullptr);
        stage.Press(trace);
        const std::string textID = stage.player.Look().dialogue;
        EXPECT_NE(textID, "");
        EXPECT_TRUE(drawn->IsActive());
        stage.ReadThrough(textID);
        EXPECT_FALSE(drawn->IsActive());
        stage.player.CheckLog();
    }
}

TEST(Stages, ThePipeIsDescribedAsItIsDrawnOnTheNightOfTheThief) {
    struct Case {
        const char* shown; ///< What the pipe holds, if anything.
        const char* dialogue;
    };
    const Case cases[] = {
        {nullptr, "土管"},
        {"St04_Cats_01", "土管（猫）"},
        {"St04_Gomi_01", "土管（猫のあと）"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dialogue);
        Stage stage("Stage04");
        if (each.shown != nullptr)
            FindAnywhere(engine::World::Get().Root(), each.shown)->SetActive(true);
        GameManager::instance->ScreenMove(5);
        stage.player.Settle();
        stage.Press("Sc05_Pipe");
        EXPECT_EQ(stage.player.Look().dialogue, each.dialogue);
        stage.player.CheckLog();
    }
}

TEST(Stages, TheBottleIsFilledFromTheRiverAsDrawnOnItsMainScreen) {
    // What takes water from the river takes it from the main screen's water too, not only from the stepping stones.
    struct Case {
        const char* scene;
        const char* dry;
        const char* text;
        const char* wet;
    };
    for (const Case& each : {Case{"Stage03", "item_bottle_01", "空きビン使用（川）", "item_bottle_02"},
                             Case{"Stage05", "item_handkerchief_01", "ハンカチ使用（川）", "item_handkerchief_02"}}) {
        SCOPED_TRACE(each.dry);
        Stage stage(each.scene);
        GameManager::instance->ScreenMove(5);
        stage.player.Settle();
        stage.Give({each.dry});
        stage.Press("Sc05_River");
        EXPECT_EQ(stage.player.Look().dialogue, each.text);
        stage.ReadThrough(each.text);
        EXPECT_THAT(stage.player.Look().items, Contains(each.wet));
        EXPECT_THAT(stage.player.Look().items, Not(Contains(each.dry)));
        stage.player.CheckLog();
    }
}

TEST(Stages, WhatIsOfNoUseYetSaysSoWhenPressed) {
    // A thing that is drawn and waits for a later evening takes the press, and answers in her voice.
    struct Case {
        const char* scene;
        int screen;
        const char* view; ///< The close-up that holds it, if any.
        const char* pressed;
        const char* dialogue;
    };
    const Case cases[] = {
        {"Stage02", 3, nullptr, "Sc03_Door", "子ども部屋（晩ごはん前）"},
        {"Stage03", 2, nullptr, "Sc02_Bicycle", "わたしの自転車"},
        {"Stage04", 4, "Sc04_Drawer", "Sc04_Drawer_Close_01", "あかずの引き出し"},
        {"Stage04", 5, "Sc05_Step", "Sc05_Up_Step", "飛び石"},
        {"Stage06", 4, "Sc04_Drawer", "Sc04_Drawer_Close_01", "あかずの引き出し"},
        {"Stage03", 4, "Sc04_Shelf", "Sc04_Box_01", "貯金箱"},
        {"Stage05", 4, "Sc04_Shelf", "Sc04_Box_01", "貯金箱（からっぽ）"},
        {"Stage05", 2, nullptr, "Sc02_Bicycle", "わたしの自転車"},
        {"Stage06", 5, "Sc05_Step", "Sc05_Up_Step", "飛び石"},
        {"Stage08", 5, "Sc05_Step", "Sc05_Up_Step", "飛び石"},
        {"Stage02", 1, "Sc01_Shelf", "Sc01_Up_Sweets", "駄菓子"}, // and what the shop sells, on any evening
        {"Stage02", 1, "Sc01_Shelf", "Sc01_Up_Brush", "たわし"},
        {"Stage03", 1, "Sc01_Shelf", "Sc01_Up_Fruit", "店先の果物"},
        {"Stage02", 1, nullptr, "Sc01_Bench", "まどとベンチ"},
        {"Stage03", 4, "Sc04_Shelf", "Sc04_Up_Board", "すごろく"},
        {"Stage03", 4, "Sc04_Desk", "Sc04_Up_Essay", "作文のノート"},
        {"Stage08", 4, "Sc04_Desk", "Sc04_Up_Paper", "丸めた紙"},
        {"Stage05", 4, nullptr, "Sc04_Hat", "通学帽"},
        {"Stage08", 8, "Sc08_Water", "Sc08_Up_Rim", "水鏡のふち"}, // its eight signs, round the water
        {"Stage07", 4, nullptr, "Sc04_Hat", "通学帽"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.pressed);
        Stage stage(each.scene);
        GameManager::instance->ScreenMove(each.screen);
        if (each.view != nullptr)
            GameManager::instance->UpscreenShow(each.view, GameManager::Situation::NoSound);
        stage.player.Settle();
        stage.Press(each.pressed);
        EXPECT_EQ(stage.player.Look().dialogue, each.dialogue);
        stage.player.CheckLog();
    }
}

TEST(Stages, WhatIsSaidOfAStepIsNotSaidOnceItIsDone) {
    // Steps done elsewhere, and what someone or something that spoke of them before says now.
    struct Step {
        int screen;
        const char* view; ///< The close-up that is open while it is tapped, if any.
        const char* tapped;
    };
    struct Case {
        const char* scene;
        std::vector<std::string> given; ///< Items that she holds first, the last one selected.
        std::vector<Step> done;         ///< Each with the talk that it opens read, and its close-up closed.
        Step pressed;                   ///< With what she holds then selected, if anything.
        const char* holding;
        const char* dialogue;
    };
    const Case cases[] = {
        {"Stage06", {}, {}, {3, nullptr, "Sc03_Brother"}, nullptr, "st6弟"}, // where their mother put the key
        {"Stage06", {}, {{3, nullptr, "St06_Key"}}, {3, nullptr, "Sc03_Brother"}, nullptr, "st6弟（鍵のあと）"},
        {"Stage06",
         {},
         {{3, nullptr, "St06_Key"}, {7, nullptr, nullptr}},
         {3, nullptr, "Sc03_Brother"},
         nullptr,
         "st6弟（駅のあと）"}, // no more seeing her off
        // Once the letter is written and the braid wants a round stand, the round hat says why it is not one,
        {"Stage07",
         {"item_letter_01"},
         {{4, "Sc04_Desk", "St07_Use_Letter"}},
         {4, nullptr, "Sc04_Hat"},
         nullptr,
         "通学帽（st07）"},
        // and the box that notched the cup says where the threads go on, where it said nothing.
        {"Stage07",
         {"item_letter_01"},
         {{4, "Sc04_Desk", "St07_Use_Letter"}},
         {4, "Sc04_Desk", "St07_Case"},
         "item_cup_03",
         "お道具箱（台のあと）"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dialogue);
        Stage stage(each.scene);
        for (const std::string& item : each.given)
            GameManager::instance->ItemGet(item, true);
        for (const Step& step : each.done) {
            GameManager::instance->ScreenMove(step.screen);
            if (step.view != nullptr)
                GameManager::instance->UpscreenShow(step.view, GameManager::Situation::NoSound);
            stage.player.Settle();
            if (step.tapped != nullptr)
                GameManager::instance->GimmicActions(step.tapped);
            stage.player.Read();
            GameManager::instance->UpscreenClose();
        }
        if (each.holding != nullptr)
            GameManager::instance->ItemGet(each.holding, true);
        GameManager::instance->ScreenMove(each.pressed.screen);
        if (each.pressed.view != nullptr)
            GameManager::instance->UpscreenShow(each.pressed.view, GameManager::Situation::NoSound);
        stage.player.Settle();
        stage.Press(each.pressed.tapped);
        EXPECT_EQ(stage.player.Look().dialogue, each.dialogue);
        stage.player.CheckLog();
    }
}

TEST(Stages, ADishBroughtToTheTableWhileTheMemoLiesThereMeetsAWord) {
    // The memo can be read where it lies, so the udon may be warmed before it is taken; the dishes' place shows only
    // once it is. Until then a dish held over the bare mat is answered, and once the memo is taken it is laid.
    for (const char* dish : {"item_food_04", "item_food_02"}) {
        SCOPED_TRACE(dish);
        Stage stage("Stage02");
        GameManager::instance->UpscreenShow("St02_Table", GameManager::Situation::NoSound);
        stage.Press("St02_Udon");
        stage.ReadThrough("item_冷えた焼きうどん");
        stage.Press("UpClose");
        stage.Give({dish});
        const engine::Vec2 mat = headless::PixelReaching("St02_Placemat");
        stage.player.Tap(mat);
        stage.player.Settle();
        EXPECT_EQ(stage.player.Look().dialogue, "食卓（メモが先）");
        stage.ReadThrough("食卓（メモが先）");
        EXPECT_THAT(stage.player.Look().items, Contains(dish));

        stage.Press("St02_Memo");
        stage.ReadThrough("メモ初回");
        stage.Press("UpClose");
        stage.player.TapItem(dish);
        stage.Press("St02_Set_Food");
        EXPECT_THAT(stage.player.Look().items, Not(Contains(dish)));
        stage.player.CheckLog();
    }
}

TEST(Stages, TheTalismanHoldsTheGhostWholeFromItsEveningToTheFestival) {
    // Every pose that an evening can show him in, and whether the talisman has held him by then.
    struct Case {
        const char* scene;
        bool held;
    };
    for (const Case& each : {Case{"Stage05", false}, {"Stage06", true}, {"Stage07", true}, {"Stage08", true}}) {
        Stage stage(each.scene);
        for (const char* pose : {"Sc00_Ghost_01", "Sc00_Ghost_02", "Sc00_Ghost_03", "Sc00_Ghost_04"}) {
            SCOPED_TRACE(std::string(each.scene) + ": " + pose);
            engine::SceneObject* ghost = FindAnywhere(engine::World::Get().Root(), pose);
            ASSERT_NE(ghost, nullptr);
            const std::string_view look = ghost->Get<engine::SpriteRenderer>().sprite.Name();
            EXPECT_EQ(look.starts_with("Sc00_Ghost_Held"), each.held) << look;
        }
    }
}

TEST(Stages, TheGhostsPortraitsWearTheTalismanFromItsEveningToTheFestival) {
    // Every portrait that he may speak in, on an evening before the talisman and on those that it holds him. He is
    // お父さん only from the sixth evening on.
    struct Case {
        const char* scene;
        bool held;
    };
    for (const Case& each : {Case{"Stage04", false}, {"Stage06", true}, {"Stage07", true}, {"Stage08", true}}) {
        playtest::Player player({.scene = each.scene});
        player.Settle();
        std::size_t seen = 0;
        for (const auto& portrait : UIManager::instance->uiText->textCharacter->Object().Children()) {
            const std::string& name = portrait->name;
            if (!name.starts_with("きつねさん_") && !(each.held && name.starts_with("お父さん_")))
                continue;
            if (name.starts_with("きつねさん_face_") || name.starts_with("きつねさん_held_"))
                continue; // only on the evening that the talisman is given, and only after it
            SCOPED_TRACE(std::string(each.scene) + ": " + name);
            const std::string_view look = portrait->Get<engine::Image>().sprite.Name();
            EXPECT_EQ(DrawingOf(look).contains("ghost-ofuda-worn"), each.held) << look;
            ++seen;
        }
        EXPECT_EQ(seen, each.held ? 10U : 5U) << each.scene;
    }
}

TEST(Stages, ABackPressTestsTheClearChainAndTheFollowUpsInTheStagesOrder) {
    struct Case {
        std::string scene;
        /// Starts the clear action, and arms a follow-up that gives an item.
        std::function<void()> clear;
        std::function<void(Stage&)> arm;
        /// The armed text, and what is open once the press after the last text has closed it.
        std::string armedText;
        std::string view;
    };
    const Case cases[] = {
        // These start the clear first and give the item over it, as nothing closes its view.
        {"Stage01", StartClear<YorunStage01>, [](Stage&) { Stage::Scene<YorunStage01>().St01_Input_Clear_02(); },
         "小さな鍵使用成功", "item_charm_01"},
        {"Stage07", StartClear<YorunStage07>,
         [](Stage&) { Stage::Scene<YorunStage07>().GimmicActions("Sc01_Brother_01"); }, "st07弟（初回）",
         "item_cup_01"},
        // This gives the item first, and the clear then closes its view.
        {"Stage03", StartClear<YorunStage03>,
         [](Stage& stage) {
             YorunStage03& script = Stage::Scene<YorunStage03>();
             script.GimmicActions("Sc01_Friends_01");
             stage.Give({"item_homework_01"});
             script.GimmicActions("Sc01_Friends_01");
         },
         "宿題使用", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.scene);
        Stage stage(each.scene);
        each.clear();
        stage.player.Settle();
        const std::string clearTalk = stage.player.Look().dialogue;
        stage.ReadThrough(clearTalk);
        ASSERT_EQ(stage.player.Look().dialogue, fmt::format("st{}クリア", each.scene.back()));

        each.arm(stage);
        ASSERT_EQ(stage.player.Look().dialogue, each.armedText);
        stage.ReadThrough(each.armedText);
        EXPECT_EQ(stage.player.Look().view, each.view);
        EXPECT_TRUE(UIManager::instance->uiClear->Object().IsActive());
        stage.player.CheckLog();
    }
}

TEST(Stages, SheStandsBeforeHerFatherThroughTheLastTalk) {
    // The last talk of the festival night is hers and his: she is drawn there, her back to us, whatever she feels.
    Stage stage("Stage08");
    StartClear<YorunStage08>();
    stage.player.Settle();
    stage.ReadThrough(stage.player.Look().dialogue);
    ASSERT_THAT(stage.player.Look().dialogue, testing::StartsWith("st8クリア"));
    const engine::SceneObject& figure = GameManager::instance->screen->Entry("Sc00_Girl", 7);
    EXPECT_TRUE(figure.IsActive() && figure.Get<engine::SpriteRenderer>().color.a == 1);
    EXPECT_THAT(DrawingOf(figure.Get<engine::SpriteRenderer>().sprite.Name()), Contains("akari-back"));
    stage.player.CheckLog();
}

TEST(Stages, TheStampCaseSaysWhatIsLeftOnceTheWordIsStamped) {
    Stage stage("Stage08");
    YorunStage08& script = Stage::Scene<YorunStage08>();
    script.GimmicActions("St08_Case");
    EXPECT_EQ(stage.player.Look().dialogue, "はんこ箱");
    stage.player.Read();

    stage.Give({"item_charm_03a"});
    script.GimmicActions("St08_Case");
    stage.player.Settle();
    for (const char* key : {"Key_た", "Key_か", "Key_ら", "Key_も", "Key_の", "KeyEnter"})
        stage.Press(key);
    EXPECT_EQ(stage.player.Look().dialogue, "「たからもの」入力");
    stage.player.Read();
    ASSERT_THAT(stage.player.Look().items, Contains("item_charm_03"));

    script.GimmicActions("St08_Case");
    EXPECT_EQ(stage.player.Look().dialogue, "はんこ箱（押したあと）");
    stage.player.CheckLog();
}

TEST(Stages, NoFigureOnScreenContradictsTheLine) {
    // A line, and a figure that must be seen, or must not be, while it is read; and, when seen, a look that it must
    // not wear: a laughing mouth while the words are cross, an open mouth while she weeps without a sound, the mask's
    // grin while he speaks of fear and regret.
    struct Case {
        const char* scene;
        const char* talk;
        const char* line;
        const char* list;
        std::size_t index;
        bool seen;
        const char* unworn = nullptr;
        /// What leads up to the talk, when the stage must have moved on for its figures to stand where they do.
        void (*before)() = nullptr;
    };
    const auto laidOut = [] { GameManager::instance->TextShow("レターセット使用"); };
    const auto goodsBack = [] {
        GameManager::instance->ItemGet("item_gomi_01", true);
        GameManager::instance->GimmicActions("Sc01_Brother_01");
    };
    const Case cases[] = {
        {"Opening", "オープニング", "ごはんに、しようか。", "Ev_Opening", 1, false}, // home, before she runs
        {"Opening", "オープニング", "胸がいたくなった", "Ev_Opening", 1, true},
        {"Stage01", "st1冒頭", "ぜんぜんこわくない", "Sc00_Girl", 4, false},        // no longer recoiling
        {"Stage01", "st1冒頭", "それが、わからないんだ。", "Sc00_Ghost", 0, false}, // he has stopped waving hello
        {"Stage01", "st1クリア", "左右ちがうサンダル", "Sc00_Mother", 0, true},     // she has come up the slope for her
        {"Stage03", "st3クリア", "夜だった。", "Sc00_Gift", 0, true, nullptr,
         StartClear<YorunStage03>}, // the gentian given
        {"Stage04", "店員（盗まれた商品使用）", "ねこでした", "Sc01_Brother", 0, true, "souta-head-sad",
         goodsBack}, // his name cleared, he is no longer downcast
        {"Stage04", "st4クリア", "手が、すけてる", "Sc00_Ghost", 3, true, nullptr, StartClear<YorunStage04>}, // fraying
        {"Stage05", "st5クリア", "……千秋。", "Sc00_Mother", 0, false},       // she has turned from the children
        {"Stage05", "st5クリア", "鳥居をじっと", "Sc00_Mother", 1, true},    // as they go, she looks up at the torii
        {"Stage05", "st5クリア", "鳥居をじっと", "Sc00_Girl", 6, false},     // from the steps below
        {"Stage05", "st5クリア", "ずいぶんのびた", "Sc00_Mother", 1, true},  // while he speaks of her
        {"Stage05", "st5クリア", "そうだったのか", "Sc00_Mother", 1, false}, // and then she follows them home
        {"Stage05", "神主さん（初回）", "るす番", "Sc06_Brother", 1, true},  // the boy who is to mind the shrine
        {"Stage06", "st6冒頭", "ゆうれいの言うこと", "Sc00_Ghost", 2, true,
         "ghost-mask"},                                                                 // no carved grin at his doubt
        {"Stage05", "お札使用", "もとにもどっていった", "Sc00_Ghost", 4, true},         // held whole by the talisman
        {"Stage05", "お札使用", "もとにもどっていった", "Sc00_Ghost", 3, false},        // and no longer fraying
        {"Stage05", "お札使用", "あったかい", "Sc00_Ghost", 4, true, "ghost-head-sad"}, // warmed by it, not grieving
        {"Stage05", "st5クリア", "いなくなったら", "Sc00_Ghost", 6, true, "ghost-head-smile"}, // until she weeps
        {"Stage05", "st5クリア", "いなくなったら", "Sc00_Mother", 2, true, "cast-eyes-glad"},  // weeping, not glad
        {"Stage06", "お母さん", "なんでもないの", "Sc08_Mother", 1, false},                    // no longer startled
        {"Stage06", "お母さん", "なんでもないの", "Sc08_Mother", 3, true},                     // but smiling it away
        {"Stage06", "st6クリア", "両手で顔をおおって", "Sc08_Mother", 2, true, "cast-mouth-wail",
         StartClear<YorunStage06>},
        {"Stage07", "st07弟（初回）", "からっぽは だめ", "Sc01_Brother", 0, true, "cast-mouth-laugh", laidOut},
        {"Stage07", "お母さんへの手紙使用", "手紙……？", "Sc03_Mother", 1, true, "cast-tears"}, // not yet in tears
        {"Stage07", "お母さんへの手紙使用", "手紙……？", "Sc03_Mother", 5, false},
        {"Stage07", "お母さんへの手紙使用", "…………っ。", "Sc03_Mother", 5, true},  // and now she is
        {"Stage07", "st7クリア", "なぞなぞばっかり出す", "Sc03_Mother", 3, true}, // the hug smiles through its tears
        {"Stage07", "st7クリア", "帰ってきたそうた", "Sc03_Brother", 0, true},    // home to hear of their father
        {"Stage08", "st8冒頭", "まちがっていた", "Sc00_Ghost", 2, true, "ghost-mask"},
        {"Stage08", "ボロボロのお守り使用（お母さん）", "あのお面のままで", "Sc03_Mother", 4, true}, // in tears, fondly
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.line);
        playtest::Player player({.scene = each.scene});
        ReadTo(player, each.talk, each.line, each.before);
        ASSERT_FALSE(HasFatalFailure());
        const engine::SceneObject& figure = GameManager::instance->screen->Entry(each.list, each.index);
        const auto& renderer = figure.Get<engine::SpriteRenderer>();
        const bool seen = figure.IsActive() && renderer.color.a == 1;
        EXPECT_EQ(seen, each.seen);
        if (each.unworn) {
            EXPECT_THAT(DrawingOf(renderer.sprite.Name()), Not(Contains(each.unworn))) << renderer.sprite.Name();
        }
        player.CheckLog();
    }
}

TEST(Stages, NoPortraitContradictsTheLine) {
    // A line, and a look that no portrait shown with it may wear: the mask's carved grin while he speaks of fear,
    // regret or doubt; a pleasant face at sad news, or a calm one at a fright.
    const LineAndPortraits cases[] = {
        {"Stage05", "st5冒頭", "こわいんだ", "ghost-mask"},
        {"Stage06", "写真使用（幽霊）", "忘れたのは、ぼくのほうだけだった", "ghost-mask"},
        {"Stage07", "st7冒頭", "言えなかった？", "ghost-mask"},
        {"Stage08", "st8冒頭", "はじめからまちがっていた", "ghost-mask"},
        {"Stage08", "新しいお守り（完成）使用", "あけても、いいかい", "ghost-mask"},
        {"Stage06", "井戸端会議（初回）", "お葬式でも", "cast-adult-normal"},     // no pleasant look at the funeral
        {"Stage06", "井戸端会議（初回）", "いつからそこに", "cast-adult-normal"}, // nor a calm one at her start
    };
    CheckPortraitsAt(cases, [](const engine::SceneObject& portrait, std::string_view unworn) {
        const std::string_view look = portrait.Get<engine::Image>().sprite.Name();
        EXPECT_THAT(DrawingOf(look), Not(Contains(unworn))) << look;
    });
}

TEST(Stages, NoPortraitStaysOfSomeoneWhoHasGone) {
    // A line, read once someone has left or while she is leaving, or that looks at what a portrait would cover, or
    // that grieves beside a portrait still laughing at what came before; and the portrait that must be down by then.
    const LineAndPortraits cases[] = {
        {"Opening", "オープニング", "家をとび出した", "お母さん_"},
        {"Opening", "オープニング", "家をとび出した", "あかり_"},
        {"Stage01", "st1クリア", "左右ちがうサンダル", "あかり_"}, // her portrait would hide her mother's feet
        {"Stage02", "st2クリア", "家族がいたんだね", "あかり_smile"},
        {"Stage04", "弟（猫確認後）", "ぼくの ぜんざいさん", "あかり_smile"},
        {"Stage04", "新鮮な果物使用", "……うさぎの、りんご。", "あかり_smile"},
        {"Stage04", "幽霊（河原・初回）", "口のまわりに", "あかり_"}, // her portrait would hide the cat
        {"Stage04", "st4冒頭", "坂をかけおりていった", "そうた_"},
        {"Stage05", "st5クリア", "鳥居を", "あかり_"},   // she turns on the steps, on her way home
        {"Stage05", "st5クリア", "……千秋。", "あかり_"}, // and is gone
        {"Stage05", "st5クリア", "……千秋。", "そうた_"},
    };
    CheckPortraitsAt(cases, [](const engine::SceneObject& portrait, std::string_view gone) {
        EXPECT_FALSE(portrait.name.starts_with(gone)) << portrait.name;
    });
}

namespace {

/// Presses through that dialogue without waiting for what follows it, which is left just begun.
void PressOut(playtest::Player& player, const std::string& textID) {
    for (int presses = 0; player.Look().dialogue == textID; ++presses) {
        ASSERT_LT(presses, 200) << textID;
        player.Tap(playtest::PixelThatReadsOn());
        player.Step(20);
    }
}

/// Where the object of that name is drawn plainly enough for a player to aim at, in window pixels: shown at half its
/// strength or more, and below what the cover still hides, once it has drawn back from the screen.
std::optional<engine::Box> PlainlyDrawn(const std::string& name) {
    const engine::SceneObject* object = nullptr;
    engine::World::Get().Root().Visit([&](const engine::SceneObject& each) {
        if (!object && each.name == name && each.IsActiveInWorld())
            object = &each;
    });
    if (!object)
        return std::nullopt;
    std::optional<engine::Box> bounds;
    if (engine::Canvas::Above(*object)) {
        const engine::Placement placement = engine::Canvas::Locate(*object);
        if (placement.tint.a >= 0.5F)
            bounds = placement.Visible(placement.box);
    } else {
        const engine::PressMap map;
        for (const auto& area : map.Areas())
            if (area.object == object)
                bounds = area.Bounds();
    }
    const UITransition& cover = *UIManager::instance->uiTransition;
    if (!bounds || bounds->IsEmpty() || cover.Covers())
        return std::nullopt;
    const engine::Placement screen = engine::Canvas::Locate(cover.Object());
    const float hidden = (cover.transitionEffect->HiddenTo(screen.box) - screen.box.y) / screen.box.height;
    const engine::Box window = screen.box.Through(screen.pose);
    return bounds->y >= window.y + hidden * window.height ? bounds : std::nullopt;
}

} // namespace

TEST(Stages, WhatShowsAsACoverClearsTakesTheFirstTap) {
    struct Case {
        std::string cover;
        std::string scene;
        /// Brings the cover on.
        std::function<void(playtest::Player&)> lead;
        std::string control;
    };
    const Case cases[] = {
        {"the start of a stage", "Stage06",
         [](playtest::Player& player) {
             player.Settle();
             PressOut(player, "st6冒頭");
         },
         "MoveRight"},
        {"a move with a fade", "Stage06",
         [](playtest::Player& player) {
             PlayToTheFirstTap(player);
             GameManager::instance->ScreenMove(2);
             player.Settle();
             player.Tap("Sc02_Door_01");
         },
         "Sc03_Sink"},
        {"a blink in a talk", "Stage04",
         [](playtest::Player& player) {
             PlayToTheFirstTap(player);
             GameManager::instance->TextShow("st4冒頭");
             player.Settle();
             GameManager::instance->StartRoutine(TextFadeWait(1));
         },
         "TextPaper"},
        {"the clear", "Stage01",
         [](playtest::Player& player) {
             PlayToTheFirstTap(player);
             StartClear<YorunStage01>();
             player.Settle();
             PressOut(player, player.Look().dialogue);
         },
         "Sc00_Hokora"},
        {"a change of scene", "",
         [](playtest::Player& player) {
             player.Settle();
             player.Tap("LoadButton");
         },
         "Stage01"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.cover);
        playtest::Player player({.scene = each.scene});
        each.lead(player);
        for (int frame = 0; !UIManager::instance->uiTransition->Covers(); ++frame) {
            ASSERT_LT(frame, 5 * playtest::Player::FRAMES_PER_SECOND) << "no cover";
            player.Step();
        }
        std::optional<engine::Box> drawn;
        for (int frame = 0; !(drawn = PlainlyDrawn(each.control)); ++frame) {
            ASSERT_LT(frame, 20 * playtest::Player::FRAMES_PER_SECOND) << each.control << " never shows";
            // A talk that opens first is read, as a player would.
            if (PlainlyDrawn("TextPaper"))
                player.Tap(playtest::PixelThatReadsOn());
            player.Step();
        }
        // It takes the tap itself, or the dialogue that has opened over it reads on.
        const engine::Vec2 pixel = drawn->Middle();
        const engine::SceneObject* receiver = engine::PressMap().At(pixel).Receiver();
        ASSERT_NE(receiver, nullptr);
        const bool readsOn = !player.Look().dialogue.empty() && receiver->name == "TapCatcher";
        EXPECT_TRUE(receiver->name == each.control || readsOn) << receiver->Path();
        player.ForgetSounds();
        player.Tap(pixel);
        EXPECT_THAT(player.Look().sounds, Not(testing::IsEmpty()));
        player.CheckLog();
    }
}
