// Taps, screens, zoom views, routing, the bars and the items.

#include "StageTest.h"

#include "Commons/Scripts/UIAssets/UIResult.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace {

using Situation = GameManager::Situation;

// The fixture for taps, views, screens and routes; the item tests use it too, under the name
// ItemBar.
struct SceneController : BootedStageTest {
    /// The views that are on the page, in the scene's order.
    Texts ViewsInSight() {
        // A view is on the page when its world x and y are both 0. Its depth does not count, so
        // views layered over each other are all listed.
        Texts views;
        for (const auto& view : Game().upScreen->upObjects)
            if (Vec2(view->WorldPosition()) == Vec2(0))
                views.push_back(view->name);
        return views;
    }
};

TEST_F(SceneController, APressReachesTheSceneOnlyPastTheUiFlatCollidersAndTheLimiter) {
    Start(R"(
  Screen00/Wall: {position: [0, 0, 0.1], Collider: {box: [0, 1000, 1280, 920]}}
  Flat: {FlatCollider: {box: [0, 1000, 200, 200]}}
)");
    const Vec2 stone = headless::PixelReaching("Stone");
    // The page is 1280 units wide on 720 pixels, and its top lies 100 pixels down. The arithmetic
    // is in whole numbers: 1100 * 720 / 1280 gives 618, so the press lands at y 718.
    app.Tap(Vec2(50, 100 + 1100 * 720 / 1280));
    app.Tap(Vec2(600, 400));
    app.Tap(stone);
    EXPECT_THAT(Heard(), ElementsAre("tapped Stone")) << "neither press before it may start the limiter";
    // The tap on the stone started the limiter, so neither a second tap at once nor a button 0.1
    // seconds later gets through. Reading Heard() also empties it, which is why the first tap is
    // not listed again.
    app.Tap(stone);
    app.Wait(0.1);
    Tap("MoveLeft");
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(Sounds(), IsEmpty());

    Tap("Screen00/Box");
    EXPECT_THAT(ViewsInSight(), ElementsAre("Box"));
    EXPECT_THAT(Sounds(), ElementsAre("upscreen"));
}

TEST_F(SceneController, BackPressesUnwindTheViews) {
    Start();
    Tap("Screen00/Box");
    Tap("Box/Lid");
    EXPECT_THAT(ViewsInSight(), ElementsAre("Lid"));
    // A layered view joins the one below it, while Lid, opened by a tap, took Box's place on the
    // page.
    Game().UpscreenShow("item_duck", Situation::Layer);
    EXPECT_THAT(ViewsInSight(), ElementsAre("Lid", "item_duck"));
    // Each press takes off one view: first the duck, then Lid, which brings Box back, then Box.
    // The screen stays blocked as long as a view is open, so the blocker is checked before each
    // press.
    for (const Texts& left : {Texts{"Lid"}, Texts{"Box"}, Texts{}}) {
        EXPECT_TRUE(Game().screen->blocker->IsActive());
        Tap("UpClose");
        EXPECT_EQ(ViewsInSight(), left);
    }
    EXPECT_TRUE(Shows("MoveButtons"));
    EXPECT_NO_THROW(Tap("Stone"));
}

TEST_F(SceneController, ReplacedForgottenAndLayeredViewsAllLeaveWithTheClose) {
    Start();
    Game().UpscreenChange("Box", Situation::NoSound);
    Game().UpscreenChange("Lid", Situation::NoSound);
    EXPECT_THAT(ViewsInSight(), ElementsAre("Lid"));
    // Showing adds to the list where changing replaces its last entry, so Box now stands after Lid
    // and not also before it.
    Game().UpscreenShow("Box", Situation::NoSound);
    EXPECT_THAT(Game().upScreen->upList, ElementsAre("Lid", "Box"));
    // With the list emptied there is no view to go back to, yet one press must still clear
    // whatever is on the page.
    Game().upScreen->RemoveList(false);
    Tap("UpClose");
    EXPECT_THAT(ViewsInSight(), IsEmpty());

    for (const bool forgotten : {false, true}) {
        Game().UpscreenShow("Box", Situation::NoSound);
        Game().UpscreenShow("Lid", Situation::Layer);
        if (forgotten)
            Game().upScreen->RemoveList(false);
        // One call takes both views off, whether the list still knows them or not, unlike the
        // close button, which goes back a view at a time.
        Game().UpscreenClose();
        EXPECT_THAT(ViewsInSight(), IsEmpty()) << forgotten;
    }
}

TEST_F(SceneController, ScreensSwapPlacesAndAFadeTakesNoTaps) {
    Start();
    const auto place = [&](int screen) { return Game().screen->ScreenObject(screen).position; };
    const std::array before{place(0), place(1), place(2)};
    // Each move swaps the places of the current screen and the wanted one. Moving to 2 puts screen
    // 2 at place 0 and screen 0 at place 2; moving to 1 then puts screen 1 at place 0 and screen 2
    // at place 1. The second move to 1 finds it already current and changes nothing.
    Game().ScreenMove(2);
    Game().ScreenMove(1);
    Game().ScreenMove(1);
    EXPECT_THAT(std::vector({place(0), place(1), place(2)}), ElementsAre(before[2], before[0], before[1]));
    // Drops what the moves above raised, so that the last check sees the fade's events alone.
    Heard();

    Game().StartRoutine(Game().ScreenFadeMove(0, 0.6F));
    app.Wait(1.5);
    // The screen has already changed while the fade still covers it, so a new nowScreen does not
    // mean that taps are accepted again.
    EXPECT_EQ(Game().screen->nowScreen, 0);
    EXPECT_THROW(Tap("Stone"), std::runtime_error);
    app.Wait(0.4);
    Tap("Stone");
    EXPECT_THAT(Heard(), ElementsAre("arrows 0", "screen 0", "tapped Stone"));
}

TEST_F(SceneController, RoutesSceneNames) {
    // A number that no route stores, so a preference left alone can be told from one that was
    // written.
    constexpr int UNCHANGED = 77;
    // Each row holds the requested name, the current stage, the scene that loads and the stage
    // number stored. Next goes from 11 to Stage12 but from 8 to the ending, and Retry keeps its
    // stage. Names are matched by case: "title" loads nothing, logs an error that quotes it and
    // leaves the stored number alone.
    const std::tuple<const char*, int, const char*, int> routes[] = {
        {"Stage05", 3, "Stage05", UNCHANGED}, {"Title", 3, "Title", -1},       {"Select", 3, "Select", -1},
        {"Opening", 3, "Opening", -1},        {"Result", 3, "Result", -1},     {"Start", 3, "Stage01", 1},
        {"Ending", 3, "Ending", -1},          {"Ending03", 3, "Ending03", -1}, {"Retry", 3, "Stage03", 3},
        {"Next", 11, "Stage12", 12},          {"Next", 8, "Ending", -1},       {"title", 3, "", UNCHANGED},
        {"Galary", 3, "", UNCHANGED},
    };
    std::string loaded;
    // The handler gets the name by reference. It keeps the requested one and puts Select in its
    // place, so a route such as Stage12 is checked without loading that scene.
    World::Get().sceneLoading.Subscribe(&ears, [&](std::string& name) { loaded = std::exchange(name, "Select"); });
    for (const auto& [name, stage, scene, stored] : routes) {
        Start();
        // Cleared after Start(), so the name compared below can come only from the scene change.
        loaded.clear();
        Game().stageNum = stage;
        Preferences::Get().SetInt("Game_StageNum", UNCHANGED);
        Game().StartRoutine(Game().SceneChange(name, 0));
        app.Step();
        EXPECT_EQ(loaded, scene) << name;
        EXPECT_EQ(Preferences::Get().GetInt("Game_StageNum"), stored) << name;
        const Texts errors = app.Errors();
        if (std::string(scene).empty())
            EXPECT_THAT(errors, ElementsAre(HasSubstr('"' + std::string(name) + '"')));
        else
            EXPECT_THAT(errors, IsEmpty()) << name;
    }
}

TEST_F(SceneController, APanelOverAViewLeavesTheScreenBlockedAndMutesLastIntoTheNextScene) {
    Start();
    Tap("Screen00/Box");
    Tap("MenuButton");
    Tap("MusicToggle");
    Tap("MenuClose");
    // Closing the menu gives the view its presses back, but the screen behind that view has to
    // stay blocked.
    EXPECT_TRUE(Game().screen->blocker->IsActive());
    EXPECT_FALSE(Game().upScreen->blocker->IsActive());
    Start();
    EXPECT_TRUE(SoundManager::instance->isMuteBGM);
    EXPECT_FALSE(SoundManager::instance->isMuteSE);
    // The toggle starts from the restored mute, so one tap turns the music on again and stores
    // "False".
    Tap("MenuButton");
    Tap("MusicToggle");
    EXPECT_EQ(Preferences::Get().GetString("System_MuteBGM"), "False");
}

TEST_F(SceneController, TheResultPanelTakesNoPressUntilItHasAppeared) {
    Start();
    Ui().uiResult->Object().SetActive(true);
    Game().StartRoutine(Ui().uiResult->ResultShow(2));
    const Vec2 titleButton(360, 100 + 1615 * 720 / 1280);
    app.Wait(1.5);
    // The panel is still appearing after 1.5 seconds, so this press must be lost. Settling then
    // lets it finish, and the same press leads to the title.
    app.Tap(titleButton);
    app.Settle();
    ASSERT_EQ(World::Get().SceneName(), "Test");
    app.Tap(titleButton);
    app.Settle();
    EXPECT_EQ(World::Get().SceneName(), "Title");
}

TEST_F(SceneController, EachBarClearsItsOwnEdge) {
    // The insets are set before the scene starts, and each result is compared with a start without
    // insets, so the bars' own positions in the scene do not matter.
    const auto heights = [&](float topInset, float bottomInset) {
        Screen::Get().topInset = topInset;
        Screen::Get().bottomInset = bottomInset;
        Start();
        return Vec2(Ui().header->Get<Rect>().position.y, Ui().footer->Get<Rect>().position.y);
    };
    // 90 pixels of this screen are 160 of the page, and the footer has its margin of 80 in any case.
    const Vec2 plain = heights(0, 0);
    EXPECT_EQ(heights(90, 0) - plain, Vec2(-160, 0));
    // The footer rises by the larger of the inset and its margin: 160 units against 80 lifts it by
    // 80 more, while 18 pixels are 32 units, less than 80, and change nothing.
    EXPECT_EQ(heights(0, 90) - plain, Vec2(0, 80));
    EXPECT_EQ(heights(0, 18) - plain, Vec2(0, 0));

    const auto titleHeader = [&](float topInset) {
        Screen::Get().topInset = topInset;
        app.Load("include: [samples/Title]");
        return app.Get<Rect>("Header").position.y;
    };
    EXPECT_EQ(titleHeader(90) - titleHeader(0), -160);
}

TEST(CameraSizeUpdater, FitsTheCameraToTheScreen) {
    // By width the size is 6.4 * height / width, by height it is 9.6, and without a setting the
    // larger one wins: 13.867 for 1080 x 2340, but 9.6 over 8.533 for 1536 x 2048. With tablet
    // settings of 200 pixels per unit, 1000 x 1600 gets half of 10.24, which is 5.12; at 1620 the
    // shape is 1.62, too tall for a tablet, and the size is the usual 10.368.
    const std::tuple<const char*, int, int, float> cases[] = {
        {"", 1080, 2340, 13.867F},
        {"", 1536, 2048, 9.6F},
        {"_baseType: Width", 1536, 2048, 8.533F},
        {"_baseType: Height", 1080, 2340, 9.6F},
        {"_isTabletSettings: true, _pixelPerUnitTablet: 200", 1000, 1600, 5.12F},
        {"_isTabletSettings: true, _pixelPerUnitTablet: 200", 1000, 1620, 10.368F},
    };
    support::TestApplication app(app::Components());
    for (const auto& [fields, width, height, size] : cases) {
        Screen::Get().width = width;
        Screen::Get().height = height;
        app.Load(fmt::format("objects: {{Eye: {{Camera: {{}}, CameraSizeUpdater: {{{}}}}}}}", fields));
        Screen::Get().height = 3000; // Only one that is told to follows a change.
        app.Step();
        EXPECT_NEAR(app.Get<Camera>("Eye").orthographicSize, size, 0.001) << fields << ' ' << height;
    }
    app.Load("objects: {Eye: {Camera: {}, CameraSizeUpdater: {_isAlwaysUpdate: true}}}");
    // The width is still 1000 from the last case, so the size becomes 6.4 * 2000 / 1000 = 12.8.
    Screen::Get().height = 2000;
    app.Step();
    EXPECT_FLOAT_EQ(app.Get<Camera>("Eye").orthographicSize, 12.8F);
}

using ItemBar = SceneController;

TEST_F(ItemBar, TapsOnABoxSelectEnlargeAndDeselect) {
    Start();
    // The second argument says whether the new item is selected at once, so Moon stays selected
    // when the duck arrives.
    Game().ItemGet("Moon", true);
    Game().ItemGet("item_duck", false);
    const UIItem& bar = *Ui().uiItem;
    const auto framed = [&](const char* box) { return app.Object(box).Child("SelectItem").Get<Image>().IsEnabled(); };
    EXPECT_EQ(bar.itemSelectState, "Moon_use");
    EXPECT_THAT(Sounds(), ElementsAre("item_get"));

    Tap("Screen00/Box");
    Tap("ItemBox1");
    EXPECT_EQ(bar.itemSelectState, "item_duck_use");
    EXPECT_TRUE(bar.IsItemStateUse() && !bar.IsItemStateUp());
    EXPECT_TRUE(framed("ItemBox1") && !framed("ItemBox0"));
    // Taps on one box go round: the first selects, the second enlarges the item and the third
    // deselects it. The enlarged view also takes the place of the Box view in the list.
    Tap("ItemBox1");
    EXPECT_TRUE(bar.IsItemStateUp() && !bar.IsItemStateUse()) << bar.itemSelectState;
    EXPECT_THAT(Game().upScreen->upList, ElementsAre("item_duck"));
    EXPECT_EQ(Text(), "A duck.");
    Tap("TextBack");
    // Closing the text leaves the item selected. Part of the name is enough for this check: "duck"
    // finds "item_duck".
    EXPECT_TRUE(Game().CheckItemSelect("duck"));
    Tap("ItemBox1");
    EXPECT_FALSE(framed("ItemBox1") || Game().CheckItemSelect("duck"));

    // An item's view gives way to the next item's, and one without a description opens no text.
    Tap("ItemBox0");
    Tap("ItemBox0");
    EXPECT_THAT(Game().upScreen->upList, ElementsAre("Moon"));
    EXPECT_TRUE(Shows("UpClose") && !Shows("TextWindow"));
}

TEST_F(ItemBar, NoNameMatchesAnEmptyBoxOrSelection) {
    Start();
    const auto matchNothing = [&](const char* when) {
        // Since part of a name is enough to match, these are the risky ones: the empty name, the
        // "None" of an empty box and pieces of it, and pieces of the "_use" and "_up" endings of
        // the selection state.
        for (const char* name : {"", "None", "No", "one", "use", "_up"})
            EXPECT_FALSE(Game().CheckItemInventory(name) || Game().CheckItemSelect(name)) << when << ": " << name;
    };
    matchNothing("an empty bar");
    Game().ItemGet("item_duck", true);
    EXPECT_TRUE(Game().CheckItemInventory("duck") && Game().CheckItemSelect("duck"));
    matchNothing("the duck selected");
    Game().ItemUse("item_duck");
    matchNothing("the duck used");
    Game().ItemGet("Moon", false);
    // Three taps select, enlarge and deselect, so Moon is in the bar but no longer selected.
    for (int tap = 0; tap < 3; ++tap)
        Tap("ItemBox0");
    EXPECT_EQ(Ui().uiItem->SelectedItem(), "");
    EXPECT_FALSE(Game().CheckItemSelect("Moon"));
    matchNothing("the moon deselected");
}

TEST_F(ItemBar, BoxesKeepTheirPlacesAndGapsFillFirst) {
    Start();
    const UIItem& bar = *Ui().uiItem;
    for (const char* item : {"item_duck", "unknown", "Moon", "Moon"})
        Game().ItemGet(item, true);
    // An item that the scene does not have takes no box, and is named in the log.
    EXPECT_THAT(app.Errors(), ElementsAre(HasSubstr("unknown")));
    // Using an item needs its full name, so "duck" removes nothing although the inventory check
    // finds it.
    Game().ItemUse("duck");
    EXPECT_TRUE(Game().CheckItemInventory("duck"));
    // The two Moons are in boxes 1 and 2. Only the first is used up, and the second keeps its box
    // instead of moving down.
    Game().ItemUse("Moon");
    EXPECT_THAT(bar.itemBoxStates, ElementsAre("item_duck", "None", "Moon", "None", "None", "None"));

    Tap("ItemBox1");
    bar.ItemButtonActive(false);
    EXPECT_THROW(Tap("ItemBox0"), std::runtime_error);
    EXPECT_EQ(bar.SelectedItem(), "");

    // Four boxes are free, 1, 3, 4 and 5, and the fifth flower finds none and changes nothing.
    for (int extra = 0; extra < 5; ++extra)
        Game().ItemGet("Flower", false);
    EXPECT_THAT(bar.itemBoxStates, ElementsAre("item_duck", "Flower", "Moon", "Flower", "Flower", "Flower"));
}

} // namespace
