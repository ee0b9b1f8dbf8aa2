// The controller's own services: frames, saves, mutes, event mode and panels; and the small tools beside it.

#include "StageTest.h"

#include "Commons/Scripts/BaseAssets/BaseExtention.h"
#include "Commons/Scripts/Game2DAssets/GameScreen.h"
#include "Commons/Scripts/UIAssets/UIFade.h"
#include "Commons/Scripts/UIAssets/UIJoint.h"
#include "Commons/Scripts/Utility/DevDebug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace {

TEST(BaseExtention, SubstringRightCountsCharactersAndRefusesMoreThanThereAre) {
    // Lengths count characters, not bytes: each Japanese character takes three bytes in UTF-8, yet
    // the last three characters of the fourth text are one of them and two digits.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"Sc03_Key_07", 2, "07"}, {"Key", 3, "Key"}, {"Key", 0, ""}, {"鍵の07", 3, "の07"}};
    for (const auto& [text, length, right] : cases)
        EXPECT_EQ(BaseExtention::SubstringRight(text, length), right) << text << ' ' << length;
    for (const int length : {4, -1})
        EXPECT_THROW(BaseExtention::SubstringRight("Key", length), std::out_of_range) << length;
    // Two characters in six bytes: a count of bytes would wrongly accept a length of 3.
    EXPECT_THROW(BaseExtention::SubstringRight("鍵の", 3), std::out_of_range);
}

TEST(BaseExtention, TabletsAreToldByShapeAndBySize) {
    // width, height, dots per inch; a diagonal of seven inches or more, a shape no taller than 1.61.
    const std::tuple<int, int, float, bool, bool> cases[] = {
        {1000, 1600, 96, true, true}, {1000, 1620, 96, true, false}, {720, 1280, 326, false, false},
        {420, 560, 100, true, true},  {414, 552, 100, false, true},  {1536, 2048, 264, true, true},
    };
    support::TestApplication app(app::Components());
    for (const auto& [width, height, dpi, bySize, byShape] : cases) {
        Screen::Get().width = width;
        Screen::Get().height = height;
        Screen::Get().dpi = dpi;
        EXPECT_EQ(BaseExtention::IsTabletA(), bySize) << width << 'x' << height << '@' << dpi;
        EXPECT_EQ(BaseExtention::IsTabletB(), byShape) << width << 'x' << height;
    }
}

TEST(BaseExtention, ChildrenComeInTheirOrderAndDescendantsByName) {
    support::TestApplication app(app::Components());
    app.Load("objects: {Root: {children: {b: {children: {a2: {}}}, a: {active: false, children: {c: {}}}}}}");
    const auto names = [](const ObjectList& objects) {
        Texts found;
        for (const Ref<SceneObject>& object : objects)
            found.push_back(object->name);
        return found;
    };
    SceneObject& root = app.Object("Root");
    // Direct children keep the scene's order and include the inactive one.
    EXPECT_THAT(names(BaseExtention::GetChildren(root)), ElementsAre("b", "a"));
    EXPECT_THAT(names(BaseExtention::GetAllChildren(root, true)), ElementsAre("a", "a2", "b", "c"));
    // Without inactive objects, "a" drops out and so does "c" below it, which is not switched off
    // itself. The root is in neither list.
    EXPECT_THAT(names(BaseExtention::GetAllChildren(root, false)), ElementsAre("a2", "b"));
    EXPECT_THAT(names(BaseExtention::GetChildren(app.Object("a2"))), IsEmpty());
}

TEST(ScreenContainer, TheLastChildNamedBlockerIsTheBlocker) {
    support::TestApplication app(app::Components());
    app.Load("objects: {Screens: {GameScreen: {settings: [{screenObject: Screen00}]}, children: {Screen00: {}}}}");
    SceneObject& screens = app.Object("Screens");
    GameScreen& screen = app.Get<GameScreen>("Screens");
    // A container without a blocker is refused, so the child has to exist before Init() is called.
    EXPECT_THROW(screen.Init(), std::out_of_range);
    SceneObject& first = screens.AddChild("Blocker");
    screen.Init();
    EXPECT_EQ(screen.blocker.Get(), &first);
    SceneObject& second = screens.AddChild("Blocker");
    screens.AddChild("Other");
    // Init() looks the blocker up afresh each time, and a later child with another name does not
    // get in the way.
    screen.Init();
    EXPECT_EQ(screen.blocker.Get(), &second);
}

TEST(UIFade, CatchesPressesWhileItCoversAndLetsThemThroughOnceClear) {
    support::TestApplication app(app::Components());
    app.Load("objects: {Cover: {Image: {}, AlphaTween: {}, UIFade: {}}}");
    const UIFade& fade = app.Get<UIFade>("Cover");
    const Image& image = app.Get<Image>("Cover");
    fade.Init(0.5F);
    app.Step();
    EXPECT_FLOAT_EQ(image.color.a, 0.5F);
    EXPECT_TRUE(image.takesPresses);

    // The fade lasts one second and starts from an opacity of 0.2, not from the 0.5 on show, so
    // half way it is at 0.2 + 0.8 / 2 = 0.6.
    fade.FadeIn(1, 0.2F);
    app.Wait(0.5);
    EXPECT_NEAR(image.color.a, 0.6F, 0.05F);
    app.Wait(0.7);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    EXPECT_TRUE(image.takesPresses);

    fade.FadeOut(1, 1);
    // Presses pass from the moment the fade out begins, while the cover is still opaque, and not
    // first at its end.
    EXPECT_FALSE(image.takesPresses);
    app.Wait(0.5);
    EXPECT_NEAR(image.color.a, 0.5F, 0.05F);
    app.Wait(0.7);
    EXPECT_FLOAT_EQ(image.color.a, 0);
}

TEST(DevDebug, WritesEachMessageAtItsLevel) {
    support::TestApplication app(app::Components());
    DevDebug::Log("plain");
    DevDebug::LogWarning("odd");
    DevDebug::LogError("bad");
    // Other messages may be logged at this level, so it is enough that ours is among them; the
    // warnings and errors must match exactly.
    EXPECT_THAT(app.log.Take(engine::LogLevel::Info), testing::Contains("plain"));
    EXPECT_THAT(app.Warnings(), ElementsAre("odd"));
    EXPECT_THAT(app.Errors(), ElementsAre("bad"));
}

// The fixture for the controller's services, with a short way to the stored preferences.
struct SceneCore : BootedStageTest {
    static Preferences& Stored() { return Preferences::Get(); }
};

TEST_F(SceneCore, FramesReachTheSceneOnlyWithAStoredStageNumber) {
    // A missing number and a stored -1 both mean no stage, and the scene then gets no updates.
    // Zero is a stage like any other.
    const std::pair<std::optional<int>, int> cases[] = {{std::nullopt, -1}, {-1, -1}, {0, 0}, {4, 4}};
    for (const auto& [stored, stage] : cases) {
        if (stored)
            Stored().SetInt("Game_StageNum", *stored);
        else
            Stored().Remove("Game_StageNum");
        Start();
        EXPECT_EQ(Game().stageNum, stage);
        EXPECT_EQ(Game().updates > 0, stage != -1) << stage;
    }
}

TEST_F(SceneCore, AClearIsStoredUnderItsStageNumberAndStays) {
    Start();
    // Stage 3 is saved twice to show that a repeated clear stays a clear, and 12 is there because
    // its key begins with that of stage 1.
    for (const int stage : {3, 3, 12}) {
        Game().stageNum = stage;
        Game().StageSave();
        EXPECT_EQ(Stored().GetString("ClearStage" + std::to_string(stage)), "Clear");
        EXPECT_EQ(Stored().GetInt("LastStage"), stage);
    }
    EXPECT_TRUE(GameManager::IsStageCleared(3));
    EXPECT_FALSE(GameManager::IsStageCleared(2));
    EXPECT_FALSE(GameManager::IsStageCleared(1)) << "ClearStage12 is not ClearStage1";
}

TEST_F(SceneCore, UnmutingEffectsSoundsTheTapWhileMutingSoundsNothing) {
    Start();
    // Drops the sounds of the start, so the checks below see only those of the mute calls.
    Sounds();
    Game().SoundMuteSE(true);
    Game().SoundMuteBGM(true);
    EXPECT_THAT(Sounds(), IsEmpty());
    EXPECT_TRUE(SoundManager::instance->isMuteSE && SoundManager::instance->isMuteBGM);
    EXPECT_EQ(Stored().GetString("System_MuteSE"), "True");
    EXPECT_EQ(Stored().GetString("System_MuteBGM"), "True");

    Game().SoundMuteSE(false);
    EXPECT_THAT(Sounds(), ElementsAre("btn_tap"));
    // The tap is played after the mute is lifted; in the other order its source would still be
    // silent.
    EXPECT_FALSE(SoundManager::instance->seSourceList.back()->mute) << "the tap is heard";
    EXPECT_EQ(Stored().GetString("System_MuteSE"), "False");
    EXPECT_EQ(Stored().GetString("System_MuteBGM"), "True");
}

TEST_F(SceneCore, LeavingEventModeShowsTheBarsAndLowersBothBlockersOverAnOpenView) {
    Start();
    Tap("Screen00/Box");
    const auto shown = [] {
        return std::vector<bool>{Ui().header->IsActive(), Ui().footer->IsActive(), Ui().upClose->Object().IsActive()};
    };
    const auto blocked = [&] {
        return std::vector<bool>{Game().screen->blocker->IsActive(), Game().upScreen->blocker->IsActive()};
    };
    Game().EventMode(true);
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
    EXPECT_THAT(blocked(), ElementsAre(true, true));
    // Leaving event mode lowers the screen's blocker even with Box still open, unlike closing a
    // panel, which keeps the screen behind a view blocked.
    Game().EventMode(false);
    EXPECT_THAT(shown(), ElementsAre(true, true, true));
    EXPECT_THAT(blocked(), ElementsAre(false, false));
    EXPECT_EQ(Game().upScreen->nowUp, "Box");

    // With no view open there is nothing for the close button to close.
    Game().UpscreenClose();
    Game().EventMode(true);
    Game().EventMode(false);
    EXPECT_THAT(shown(), ElementsAre(true, true, false));
}

TEST_F(SceneCore, TheBetweenStagePanelBlocksTheSceneAndItsCloseKeepsAnOpenViewBlocked) {
    Start();
    Game().stageNum = 1;
    Tap("Screen00/Box");
    Ui().JointShow();
    app.Step();
    EXPECT_TRUE(Ui().uiJoint->Object().IsActive());
    EXPECT_TRUE(Game().screen->blocker->IsActive() && Game().upScreen->blocker->IsActive());
    Ui().JointClose();
    // The panel had raised both blockers. Its close lowers the view's, so Box can be used again,
    // and leaves the screen's up because Box still covers the screen.
    EXPECT_FALSE(Ui().uiJoint->Object().IsActive());
    EXPECT_TRUE(Game().screen->blocker->IsActive());
    EXPECT_FALSE(Game().upScreen->blocker->IsActive());
}

TEST_F(SceneCore, ATabletScreenTakesTheTabletMargins) {
    // Set before the first Start(), so that both starts read the same margins.
    moreSettings = ", UI_HEADER_TABMARGIN: 30, UI_FOOTER_TABMARGIN: 50, UI_UPCLOSE_TABMARGIN: 70";
    const auto places = [&](int screenHeight) {
        Screen::Get().width = 1000;
        Screen::Get().height = screenHeight;
        Start();
        const auto y = [](const SceneObject& object) { return object.Get<Rect>().position.y; };
        return Vec3(y(*Ui().header), y(*Ui().footer), y(Ui().upClose->Object()));
    };
    // Down for the header, up for the footer and the close button; the phone's margins are 0 and 80.
    EXPECT_EQ(places(1600) - places(1620), Vec3(-30, 50 - 80, 70));
}

} // namespace
