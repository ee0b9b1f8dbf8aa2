#pragma once

#include "Commons/Scripts/GameData.h"
#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "app/Components.h"
#include "engine/text/Label.h"
#include "headless/Targets.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// A scene controller that notes what its hooks are told.
class ProbeManager : public GameManager {
public:
    Texts heard;
    /// How many frames reached GameUpdate.
    int updates = 0;
    /// Stands for a script's answer to a row's tap event.
    std::function<void()> onTapEvent = [] {};
    /// The same for the gimmick tags that the typing reaches.
    std::function<void(const std::string&)> onGimmic = [](const std::string&) {};

    void GameStart() override {
        GameManager::GameStart();
        UIManager::instance->uiTransition->Init(0);
        screen->blocker->SetActive(false);
    }
    void GameUpdate(float /*deltaTime*/) override { ++updates; }
    void GimmicActions(const std::string& name) override {
        heard.push_back("tapped " + name);
        GameManager::GimmicActions(name);
    }
    void EventTextShow(const TextParam& row) override {
        heard.push_back("row " + row.tapEvent);
        onTapEvent();
    }
    void EventTextScroll(const std::string& tag) override {
        heard.push_back(tag + " after " + UIManager::instance->uiText->label->text);
        onGimmic(tag);
    }
    void EventTextEnd(const std::string& id) override { heard.push_back("end " + id); }
    void EventButtonTap() override { heard.emplace_back("next"); }
    void EventButtonBack(bool textClose) override { heard.emplace_back(textClose ? "back from text" : "back"); }
    void ScreenMoveButtonCheck(int now) override { heard.push_back("arrows " + std::to_string(now)); }
    void ScreenEvent(int now) override { heard.push_back("screen " + std::to_string(now)); }
};

/// A small stage inside the real UI: three screens, the views Box and Lid, and three items.
struct StageTest : testing::Test {
    explicit StageTest(headless::Options options = {}) : app(Components(), std::move(options)) {
        engine::AudioDevice::Get().sourceStarted.Subscribe(
            &ears, [this](const engine::AudioSource& source) { sounds.push_back(source.Object().name); });
    }

    static engine::ComponentTable Components() {
        engine::ComponentTable table = app::Components();
        table.Add<ProbeManager>("ProbeManager");
        return table;
    }

    /// Loads the stage with further `objects`, and waits for its tables.
    void Start(const std::string& objects = "", int stage = 1) {
        const std::string number = std::to_string(stage);
        app.Load(R"(
include: [shared/hints]
change:
  Progress: {Stage_query: {stagenum: )" +
                 number + "}, HintController: {stagenum: " + number + R"(}}
  Screens: {GameScreen: {settings: [{screenObject: Screen00}, {screenObject: Screen01}, {screenObject: Screen02}]}}
  Settings:
    GameSettings: {SHEET_ID: "a/b ?", UI_TEXT_SPEED: 0.1, UI_TEXT_AUTOSPEED: 0.5, UI_TEXT_BASECOLOR: "#ffffff")" +
                 moreSettings + R"(}
    ItemSettings:
      ITEM_SPRITE: ["samples/item_duck#item_duck", "samples/changer#Moon", "samples/changer#Flower"]
      ITEM_DATA: [{id: item_duck, description: A duck.}]
objects:
  Controller: {ProbeManager: {settings: Settings, items: Settings, screen: Screens, upScreen: Views}}
  Screens/Screen01: {}
  Screens/Screen02: {}
  Screen00/Box: {Collider: {box: [0, 220, 200, 200]}}
  Screen00/Stone: {Collider: {box: [200, 220, 200, 200]}}
  Views/Box: {Collider: {}, children: {Lid: {Collider: {box: [400, 220, 200, 200]}}}}
  Views/Lid: {Collider: {}}
  Views/item_duck: {Collider: {}}
)" + objects);
        app.Wait(0.6);
    }

    /// Runs the boot scene, without the SDK, for that many frames after its first.
    void Boot(int frames = 5) {
        app.Load(R"(
include: [shared/boot]
change:
  VantoRec: {active: false}
  Boot: {GameSettings: {SHEET_ID: "a/b ?"}}
)",
                 "Boot");
        app.Step(frames);
    }

    /// Adds dialogues to the scene's table.
    static void Write(const std::string& csv) {
        GameData::instance->textData.merge(GameData::ConvertText(GameData::ConvertCsvToRaw(csv), 0));
    }

    /// Leaves time for the tap limiter and the tap catcher's lock to pass.
    void Tap(const std::string& name) {
        app.Tap(name);
        app.Wait(0.15);
    }

    bool Shows(std::string_view name) { return app.Object(name).IsActiveInWorld(); }
    ProbeManager& Game() { return app.Get<ProbeManager>("Controller"); }
    /// What the hooks were told, and what was played, since the last call.
    Texts Heard() { return std::exchange(Game().heard, {}); }
    Texts Sounds() { return std::exchange(sounds, {}); }
    static UIManager& Ui() { return *UIManager::instance; }
    static const std::string& Text() { return Ui().uiText->label->text; }

    /// Further fields of the scene's GameSettings for Start, each after a comma.
    std::string moreSettings;
    support::TestApplication app;
    engine::Tracked ears;
    Texts sounds;
};

/// The same once the progress database has been set up, as every stage finds it.
struct BootedStageTest : StageTest {
    BootedStageTest() { Boot(); }
};
