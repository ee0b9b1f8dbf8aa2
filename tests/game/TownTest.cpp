// What every stage shares: the ways between the town's screens, its arrows, its own objects and a stage's clear.

#include "Commons/Scripts/Game2DAssets/GameScreen.h"
#include "Commons/Scripts/Game2DAssets/GameUpscreen.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/TextAssets/TextPause.h"
#include "Commons/Scripts/UIAssets/UIClear.h"
#include "Commons/Scripts/UIAssets/UIMove.h"
#include "Commons/Scripts/UIAssets/UIText.h"
#include "app/Components.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ShownWith.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Scripts/YorunManager.h"
#include "playtest/Player.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>

namespace {

using engine::Preferences;
using testing::ElementsAre;
using testing::IsEmpty;
using Direction = GameManager::MoveDirection;
using Sounds = std::vector<std::string>;

/// Reaches what only the stage scripts call.
struct StageScript : YorunManager {
    static Routine Clear(YorunManager& stage) { return (stage.*&StageScript::StageClear)(); }
    static Routine LastClear(YorunManager& stage, int endingMode) {
        return (stage.*&StageScript::LastStageClear)(endingMode);
    }
};

class Town : public testing::Test {
protected:
    void TearDown() override { player.CheckLog(); }

    /// The stage, once its opening dialogue has been read.
    YorunManager& Enter(int stage) {
        Preferences::Get().SetInt("Tutorial", 1);
        engine::World::Get().LoadScene(fmt::format("Stage{:02}", stage));
        player.Read();
        player.ForgetSounds();
        return dynamic_cast<YorunManager&>(*GameManager::instance);
    }

    /// What has sounded since the last call.
    Sounds Heard() {
        Sounds heard = player.Look().sounds;
        player.ForgetSounds();
        return heard;
    }

    /// The arrows shown: "L", "R" and "C".
    static std::string Arrows() {
        const UIMove& move = *UIManager::instance->uiMove;
        std::string shown;
        for (const auto& [arrow, letter] :
             {std::pair{move.leftButton, 'L'}, {move.rightButton, 'R'}, {move.centerButton, 'C'}})
            if (arrow->Object().IsActiveInWorld())
                shown += letter;
        return shown;
    }

    /// Every tap area that the screen holds, shown or not, but a backdrop that fills the page; in window pixels.
    static std::vector<std::pair<std::string, engine::Box>> TapAreas(SceneObject& screen) {
        std::vector<std::pair<std::string, engine::Box>> areas;
        const engine::Projection projection = engine::Camera::MainProjection();
        for (const engine::Collider* area : screen.FindAll<engine::Collider>(true))
            if (area->size != engine::Collider().size) {
                const engine::Box box =
                    engine::Box::Around(area->center * engine::Vec2(engine::PIXELS_PER_UNIT, -engine::PIXELS_PER_UNIT),
                                        area->size * engine::PIXELS_PER_UNIT);
                areas.emplace_back(area->Object().Path(), projection.Place(area->Object().WorldPose()).Visible(box));
            }
        return areas;
    }

    static engine::Box InWindow(const SceneObject& object) {
        const engine::Placement placement = engine::Canvas::Locate(object);
        return placement.box.Through(placement.pose);
    }

    static bool WaterRuns() {
        return std::ranges::any_of(SoundManager::instance->FindAllSoundObject(SoundManager::SE, "water_01"),
                                   [](const auto& source) { return source->IsPlaying(); });
    }

    static bool IsOpen(const std::string& toggle) {
        const ObjectList& looks = GameManager::instance->upScreen->List(toggle);
        EXPECT_NE(looks.at(0)->IsActive(), looks.at(1)->IsActive()) << toggle;
        return looks.at(0)->IsActive();
    }

    playtest::Player player;
};

TEST_F(Town, EachWayLeadsFromOneScreenToOneOtherWithItsSound) {
    struct Way {
        int from;
        Direction direction;
        int to;
        const char* sound;
    };
    // A way that leads nowhere stays, and is silent.
    const Way ways[] = {
        {0, Direction::Left, 5, "move_01"},   {1, Direction::Left, 0, "move_01"},
        {2, Direction::Left, 1, "move_01"},   {0, Direction::Right, 1, "move_01"},
        {1, Direction::Right, 2, "move_01"},  {3, Direction::Center, 2, "move_02"},
        {4, Direction::Center, 3, "move_04"}, {5, Direction::Center, 0, "move_01"},
        {6, Direction::Center, 0, "move_01"}, {7, Direction::Center, 2, "move_03"},
        {8, Direction::Center, 6, "move_01"}, {3, Direction::Left, 3, nullptr},
        {2, Direction::Right, 2, nullptr},    {8, Direction::Right, 8, nullptr},
        {0, Direction::Center, 0, nullptr},   {2, Direction::Center, 2, nullptr},
        {7, Direction::Left, 7, nullptr},
    };
    YorunManager& stage = Enter(7);
    for (const Way& way : ways) {
        SCOPED_TRACE(testing::Message() << way.from << " " << static_cast<int>(way.direction));
        stage.ScreenMove(way.from);
        player.Settle();
        Heard();
        stage.StageScreenMove(way.direction);
        // Only the way out of the kitchen fades; the others are there at once.
        EXPECT_EQ(stage.screen->nowScreen, way.from == 3 ? way.from : way.to);
        player.Settle();
        EXPECT_EQ(stage.screen->nowScreen, way.to);
        EXPECT_EQ(Heard(), way.sound ? Sounds{way.sound} : Sounds{});
    }
}

TEST_F(Town, TheArrowsOpenUpStageByStage) {
    // The arrows on screens 0 to 8, in stages 1, 2, 3 and 4.
    const std::pair<int, std::array<const char*, 9>> cases[] = {
        {1, {"", "LR", "L", "C", "C", "C", "C", "", "C"}},
        {2, {"R", "LR", "L", "C", "C", "C", "C", "", "C"}},
        {3, {"R", "LR", "L", "C", "C", "C", "C", "", "C"}},
        {4, {"LR", "LR", "L", "C", "C", "C", "C", "", "C"}},
    };
    for (const auto& [stageNum, arrows] : cases) {
        YorunManager& stage = Enter(stageNum);
        for (int screen = 0; screen < 9; ++screen) {
            stage.ScreenMoveButtonCheck(screen);
            EXPECT_EQ(Arrows(), arrows.at(screen)) << "stage " << stageNum << ", screen " << screen;
        }
    }
}

TEST_F(Town, NoArrowCoversAnythingThatCanBeTappedOnTheScreensWhereItShows) {
    // An arrow that shows on a screen in some stage must clear whatever that screen holds in any stage: the third
    // stage, for one, shows the left arrow by the shrine once the photograph is found, as the later stages always do.
    // The close button counts as shown everywhere: a quick second tap on it, once the last close-up has closed,
    // falls on the screen below. On every window that the game is laid out for, from a tall phone's to a wide one.
    for (const auto& [width, height] : {std::pair{720, 1280}, {1080, 2520}, {1536, 2048}, {1280, 1920}, {1600, 1200}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        engine::Screen::Get().width = width;
        engine::Screen::Get().height = height;
        std::array<std::string, 9> shown;
        std::map<std::pair<int, int>, std::vector<std::pair<std::string, engine::Box>>> held;
        for (int stageNum = 1; stageNum <= 8; ++stageNum) {
            YorunManager& stage = Enter(stageNum);
            for (int screen = 0; screen < 9; ++screen) {
                stage.ScreenMove(screen);
                shown.at(screen) += Arrows();
                held[{stageNum, screen}] = TapAreas(stage.screen->ScreenObject(screen));
            }
        }
        for (std::string& arrows : shown)
            arrows += 'X';
        const UIMove& move = *UIManager::instance->uiMove;
        int checked = 0;
        for (const auto& [where, areas] : held)
            for (const auto& [arrow, letter] : {std::pair{move.leftButton, 'L'},
                                                {move.rightButton, 'R'},
                                                {move.centerButton, 'C'},
                                                {UIManager::instance->upClose, 'X'}})
                if (shown.at(where.second).find(letter) != std::string::npos)
                    for (const auto& [name, area] : areas) {
                        ++checked;
                        EXPECT_FALSE(InWindow(arrow->Object()).Touches(area))
                            << letter << " over " << name << " in stage " << where.first;
                    }
        EXPECT_GT(checked, 100);
    }
}

TEST_F(Town, WhatOpensTakesTapsOnlyWhereItIsDrawnOpen) {
    // A second tap on a door or a drawer that is open shuts it. Its tap area is therefore the door or the front
    // alone, and none of the things in or around it lies under that, but the backdrop of its view and what the shut
    // look holds: a tap meant for a note in a drawer must not shut the drawer. Each of the views' pairs of looks, open
    // and shut, in every stage.
    int checked = 0;
    for (int stageNum = 1; stageNum <= 8; ++stageNum) {
        Enter(stageNum);
        for (const auto& [name, looks] : GameManager::instance->upScreen->objectList) {
            if (looks.size() != 2)
                continue;
            SceneObject& open = *looks.at(0);
            SceneObject* view = &open;
            while (view->Parent() && view->Parent()->name != "Views")
                view = view->Parent();
            // The views are parked off the page, so their tap areas are measured within the view, in world units.
            std::vector<std::pair<std::string, engine::Box>> areas;
            for (const engine::Collider* each : view->FindAll<engine::Collider>(true)) {
                if (each->size == engine::Collider().size)
                    continue;
                const engine::Pose pose = each->Object().WorldPose();
                const engine::Vec3 middle =
                    view->WorldPose().ToInner(pose.ToOuter({each->center.x, each->center.y, 0}));
                areas.emplace_back(each->Object().Path(),
                                   engine::Box::Around({middle.x, middle.y}, each->size * pose.scale));
            }
            const auto area = std::ranges::find(areas, open.Path(), [](const auto& each) { return each.first; });
            ASSERT_NE(area, areas.end()) << name;
            for (const auto& [other, box] : areas)
                if (other != open.Path() && !other.starts_with(looks.at(1)->Path())) {
                    ++checked;
                    // Two areas that only meet at an edge may overlap by a rounding.
                    const engine::Box inner = engine::Box::Around(box.Middle(), box.Size() - 0.01F);
                    EXPECT_FALSE(area->second.Touches(inner)) << other << " under " << name << " in stage " << stageNum;
                }
        }
    }
    EXPECT_GT(checked, 100);
}

TEST_F(Town, WhatAMainScreenShowsOfACloseUpTakesATapWhereItIsDrawn) {
    // The main screen's drawing of a thing that a close-up changes, such as the prints that the thief left on the
    // doorstep, lies in a tap area: a tap on what the words will talk of opens the close-up, and never meets silence.
    int checked = 0;
    for (int stageNum = 1; stageNum <= 8; ++stageNum) {
        YorunManager& stage = Enter(stageNum);
        for (int screen = 0; screen < 9; ++screen) {
            stage.ScreenMove(screen);
            SceneObject& shown = stage.screen->ScreenObject(screen);
            const auto areas = TapAreas(shown);
            const engine::Projection projection = engine::Camera::MainProjection();
            for (const engine::ShownWith* echo : shown.FindAll<engine::ShownWith>(true)) {
                const SceneObject& object = echo->Object();
                const engine::Box drawn =
                    projection.Place(object.WorldPose()).Visible(object.Get<engine::SpriteRenderer>().sprite.Bounds());
                ++checked;
                EXPECT_TRUE(
                    std::ranges::any_of(areas, [&](const auto& area) { return area.second.Contains(drawn.Middle()); }))
                    << object.Path() << " in stage " << stageNum;
            }
        }
    }
    EXPECT_GT(checked, 8);
}

TEST_F(Town, SomeOfTheTownsObjectsAnswerOnlyInSomeStages) {
    struct Case {
        int stage;
        const char* object;
        const char* dialogue;
        /// Only where it matters: a tap also opens any zoom view of the object's name.
        const char* view = nullptr;
    };
    const Case cases[] = {
        {3, "Sc01_Can", "商品棚（猫缶）タップ"},
        {3, "Sc01_Up_Hook", "にぼしのフック（前）"}, // the bags hang there until the thief
        {4, "Sc01_Up_Hook", "にぼしのフック"},
        {5, "Sc01_Can", ""},
        {3, "Sc01_Shopper_01", "店番", "TextUp"},
        {4, "Sc01_Shopper_01", "st4店番", "TextUp"},
        {5, "Sc01_Shopper_01", "店番2", "TextUp"},
        {2, "Sc05_Rindou", ""},
        {4, "Sc05_Rindou", "リンドウ（枝）"}, // the branch lies at their feet
        {5, "Sc05_Rindou", "リンドウ"},
        {4, "Sc01_Vending", "自販機（ひも）"}, // the cord lies under it
        {7, "Sc07_Locker_Close", "コインロッカー"},
        {3, "Sc04_Box_01", "貯金箱"}, // a refusal that tells when it will open
        {3, "Sc01_Door", "商店入り口"},
        {4, "Sc01_Door", "商店入り口（足あと）"}, // the traces lie on the doorstep
        {4, "Sc05_Pipe", "土管"},                 // the cat has not moved in yet
        {2, "Sc05_River", "川"},
        {7, "Sc08_Water", "水鏡"},
        {6, "Sc04_Drawer_Open_01", ""},
        {6, "Sc04_Drawer_Close_01", "あかずの引き出し"}, // its lock opens on the next evening
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.object << " in stage " << c.stage);
        YorunManager& stage = Enter(c.stage);
        stage.GimmicActions(c.object);
        const playtest::State state = player.Look();
        EXPECT_EQ(state.dialogue, c.dialogue);
        if (c.view) {
            EXPECT_EQ(state.view, c.view);
        }
    }
}

TEST_F(Town, TheBicycleLeadsToTheStationFromStageSeven) {
    for (const int stageNum : {6, 7}) {
        YorunManager& stage = Enter(stageNum);
        stage.ScreenMove(2);
        player.Read();
        Heard();
        stage.GimmicActions("Sc02_Bicycle");
        player.Read();
        EXPECT_EQ(stage.screen->nowScreen, stageNum == 7 ? 7 : 2) << stageNum;
        if (stageNum == 7) {
            EXPECT_THAT(Heard(), ElementsAre("move_03"));
        }
    }
}

TEST_F(Town, TheWayToTheWaterMirrorStaysOpenOnceStageSixOpensIt) {
    // Stage 6 moves the rack of fortunes off it when the ghost owns up; stage 7 finds it so, as does stage 8.
    for (const int stageNum : {6, 7}) {
        SCOPED_TRACE(stageNum);
        YorunManager& stage = Enter(stageNum);
        stage.ScreenMove(6);
        player.Read();
        std::set<std::string> reached;
        for (const headless::Target& target : player.Look().targets)
            reached.insert(target.name);
        EXPECT_EQ(reached.contains("Sc06_OmikujiBoard"), stageNum == 6);
        EXPECT_EQ(reached.contains("Sc06_Move"), stageNum == 7);
    }
}

TEST_F(Town, WhatOpensSoundsAndStaysOpenPastALineAndABackPressClosesEverythingSilently) {
    struct Toggle {
        const char* list;
        const char* sound;
    };
    const Toggle toggles[] = {
        {"Sc00_Light_Open_02", "open_01"},    {"Sc00_Board_Open", "open_02"},
        {"Sc02_Post_Open", "open_03"},        {"Sc03_Microwave_Open", "open_04"},
        {"Sc03_Fridge_Open", "open_05"},      {"Sc04_Drawer_Open_01", "drawer_01"},
        {"Sc04_Drawer_Open_02", "drawer_01"}, {"Sc04_Drawer_Open_03", "drawer_01"},
        {"Sc06_Omikuji_Open", "open_06"},
    };
    // Each thing is opened by a tap on its closed look, and closed by one on its open look.
    const auto closedLook = [](std::string list) { return list.replace(list.find("Open"), 4, "Close"); };
    YorunManager& stage = Enter(7);
    for (const Toggle& toggle : toggles) {
        SCOPED_TRACE(toggle.list);
        stage.GimmicActions(closedLook(toggle.list));
        EXPECT_TRUE(IsOpen(toggle.list));
        EXPECT_THAT(Heard(), ElementsAre(toggle.sound));
        stage.GimmicActions(toggle.list);
        EXPECT_FALSE(IsOpen(toggle.list));
        EXPECT_THAT(Heard(), ElementsAre(toggle.sound));
        stage.GimmicActions(closedLook(toggle.list));
        Heard();
    }

    stage.GimmicActions("Sc03_Sink_Close");
    EXPECT_TRUE(IsOpen("Sc03_Sink_Open"));
    EXPECT_THAT(Heard(), ElementsAre("sink_01", "water_01"));
    EXPECT_TRUE(WaterRuns());

    // Only stage 8 opens the locker, by a script of its own.
    const ObjectList& locker = stage.upScreen->List("Sc07_Locker_Open");
    locker.at(0)->SetActive(true);
    locker.at(1)->SetActive(false);

    // The press that closes a line said about what lies inside leaves it all open, as it is drawn; any other back
    // press closes everything.
    for (const bool textClose : {true, false}) {
        SCOPED_TRACE(textClose ? "a line closed" : "the view left");
        stage.EventButtonBack(textClose);
        for (const Toggle& toggle : toggles)
            EXPECT_EQ(IsOpen(toggle.list), textClose) << toggle.list;
        EXPECT_EQ(IsOpen("Sc03_Sink_Open"), textClose);
        EXPECT_EQ(IsOpen("Sc07_Locker_Open"), textClose);
        EXPECT_EQ(WaterRuns(), textClose);
        EXPECT_THAT(Heard(), ElementsAre(stage.settings->SE_BUTTON_CLOSE));
    }
}

TEST_F(Town, ALineSaidOnAMainScreenGivesTheScreenBackOnceRead) {
    // A thing on a main screen that answers with a line and opens no close-up. Once the line is read the screen is as
    // it was: its arrows are back, and no close button is left that would close nothing.
    struct Case {
        int stage;
        int screen;
        const char* object;
    };
    for (const Case& each : {Case{2, 1, "Sc01_Cat_01"}, Case{3, 2, "Sc02_Bicycle"}, Case{2, 3, "Sc03_Door"},
                             Case{1, 5, "Sc05_Rock"}, Case{4, 6, "Sc06_Fox"}}) {
        SCOPED_TRACE(each.object);
        YorunManager& stage = Enter(each.stage);
        stage.ScreenMove(each.screen);
        player.Settle();
        const std::string arrows = Arrows();
        player.Tap(each.object);
        player.Settle();
        ASSERT_NE(player.Look().dialogue, "");
        player.Read();
        EXPECT_EQ(player.Look().view, "");
        EXPECT_EQ(Arrows(), arrows);
        EXPECT_FALSE(UIManager::instance->upClose->Object().IsActiveInWorld());
    }
}

TEST_F(Town, EventModeHidesTheBarsAndBlocksBothKindsOfScreen) {
    YorunManager& stage = Enter(2);
    const UIManager& ui = *UIManager::instance;
    for (const bool enabled : {true, false, true, false}) {
        SCOPED_TRACE(enabled);
        stage.EventMode(enabled);
        EXPECT_EQ(ui.header->IsActive(), !enabled);
        EXPECT_EQ(ui.footer->IsActive(), !enabled);
        EXPECT_EQ(stage.screen->blocker->IsActive(), enabled);
        EXPECT_EQ(stage.upScreen->blocker->IsActive(), enabled);
    }
}

TEST_F(Town, AClearIsStoredAtOnceAndThePanelFollows) {
    YorunManager& stage = Enter(3);
    ASSERT_FALSE(GameManager::IsStageCleared(3));
    stage.StartRoutine(StageScript::Clear(stage));
    player.Wait(0.1);
    EXPECT_TRUE(GameManager::IsStageCleared(3));
    EXPECT_TRUE(stage.screen->blocker->IsActive());
    EXPECT_TRUE(stage.upScreen->blocker->IsActive());
    EXPECT_FALSE(UIManager::instance->header->IsActive());
    const SceneObject& panel = UIManager::instance->uiClear->Object();
    EXPECT_FALSE(panel.IsActive());
    player.Wait(1);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_THAT(Heard(), IsEmpty());
    player.Wait(1);
    EXPECT_THAT(Heard(), ElementsAre("stage_clear"));
}

TEST_F(Town, TheLastClearGoesStraightOnToTheEndingChosen) {
    for (const int ending : {1, 2}) {
        SCOPED_TRACE(ending);
        Preferences::Get().Remove("ClearStage8");
        YorunManager& stage = Enter(8);
        std::vector<std::string> loaded;
        const engine::Tracked listener;
        engine::World::Get().sceneLoading.Subscribe(&listener, [&](std::string& name) { loaded.push_back(name); });
        stage.StartRoutine(StageScript::LastClear(stage, ending));
        player.Step();
        EXPECT_TRUE(GameManager::IsStageCleared(8));
        EXPECT_TRUE(stage.screen->blocker->IsActive());
        // The scene changes behind a transition of two seconds, with no clear panel before it.
        int frames = 1;
        for (; loaded.empty() && frames < 5 * playtest::Player::FRAMES_PER_SECOND; ++frames) {
            EXPECT_FALSE(UIManager::instance->uiClear->Object().IsActive());
            player.Step();
        }
        EXPECT_NEAR(static_cast<float>(frames) / playtest::Player::FRAMES_PER_SECOND, 2, 0.2);
        EXPECT_THAT(loaded, ElementsAre(fmt::format("Ending0{}", ending)));
    }
}

/// The town with nothing of a stage's own: its start is the one that every stage replaces.
struct BareTown : YorunManager {};

class Bare : public testing::Test {
protected:
    Bare() : app(Components()) {
        // The progress tables, as the boot scene makes them.
        app.Load("include: [shared/boot]\nchange: {VantoRec: {active: false}}", "Boot");
        app.Step(5);
    }

    static engine::ComponentTable Components() {
        engine::ComponentTable components = app::Components();
        components.Add<BareTown>("BareTown");
        return components;
    }

    BareTown& Load(const std::string& scene) {
        app.Load(R"(
include: [shared/stage]
objects:
  Controller: {BareTown: {settings: Settings, items: Settings, screen: Screens, upScreen: Views}}
change:
  Progress: {Stage_query: {stagenum: 5}, HintController: {stagenum: 5}}
)",
                 scene);
        return app.Get<BareTown>("Controller");
    }

    support::TestApplication app;
};

TEST_F(Bare, TheTownTakesItsNumberFromTheSceneAndIsUncoveredWithItsMusic) {
    EXPECT_EQ(Load("Opening").stageNum, -1);
    BareTown& town = Load("Stage05");
    EXPECT_EQ(town.stageNum, 5);
    EXPECT_EQ(town.screen->nowScreen, 0);

    const UIManager& ui = *UIManager::instance;
    const auto barsShown = [&] {
        return ui.header->IsActive() && ui.footer->IsActive() && ui.header->Get<CanvasGroup>().alpha == 1 &&
               ui.footer->Get<CanvasGroup>().alpha == 1;
    };
    EXPECT_FALSE(ui.header->IsActive());
    EXPECT_TRUE(SoundManager::instance->IsPlaying("stage"));
    app.Wait(2.9);
    EXPECT_FALSE(barsShown());
    app.Wait(2);
    EXPECT_TRUE(barsShown());
}

TEST_F(Bare, APauseHidesTheShownBarsAndThenGoesOnOrTellsTheLineAgain) {
    BareTown& town = Load("Stage02");
    app.Wait(5);
    const UIManager& ui = *UIManager::instance;
    const UIText& window = *ui.uiText;
    struct Case {
        Routine (*pause)();
        float lasts;
        /// The row after it, and whether the window was blank meanwhile.
        int row;
        bool blank;
    };
    const Case cases[] = {
        {[] { return TextWait(1.5F, true); }, 1.5F, 2, true},
        {[] { return TextWait(1.5F, false); }, 1.5F, 1, false},
        // The cover lets go once it has mostly cleared, about two thirds of the way through its last half second.
        {[] { return TextFadeWait(0.5F); }, 1.85F, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        town.TextShow("st2冒頭", 1);
        app.Wait(3);
        const std::string line = window.label->text;
        ui.footer->SetActive(false);
        town.StartRoutine(c.pause());
        app.Wait(c.lasts - 0.1F);
        EXPECT_FALSE(ui.header->IsActive());
        EXPECT_EQ(window.label->text.empty(), c.blank);
        app.Wait(0.2F);
        EXPECT_TRUE(ui.header->IsActive());
        EXPECT_FALSE(ui.footer->IsActive());
        EXPECT_EQ(window.textNum, c.row);
        if (c.row == 1) {
            EXPECT_LT(window.label->text.size(), line.size()) << "told again, the line types from its start";
        }
        town.TextClose();
        ui.footer->SetActive(true);
    }
}

} // namespace
