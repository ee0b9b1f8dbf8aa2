/*
 * Runs a stage set in the town, from the rising curtain to the change of scene. GameAwake reads
 * the stage number and builds the tap table, on which the later methods depend. Taps on objects go
 * to that table, while arrow presses are looked up in WAYS and become a Walk or a Travel to
 * another screen. Say and Talk make actions that tell a text when they are carried out. StageClear
 * and LastStageClear close the stage.
 */
#include "game/Scripts/YorunManager.h"

#include "Commons/Scripts/UIAssets/UIClear.h"
#include "Commons/Scripts/Utility/Strings.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"
#include "engine/graphics/Renderer.h"

namespace {

using Direction = GameManager::MoveDirection;

/// Where an arrow leads.
struct Way {
    int from;
    Direction direction;
    int to;
    const char* sound;
    // Chooses Travel, with its fade, over Walk.
    bool fades = false;
};

// Lists the ways whatever the stage; ScreenMoveButtonCheck decides which arrows are on offer. A
// screen and direction should appear together only once, as the first match is taken.
constexpr Way WAYS[] = {
    {0, Direction::Left, 5, "move_01"},   {0, Direction::Right, 1, "move_01"},
    {1, Direction::Left, 0, "move_01"},   {1, Direction::Right, 2, "move_01"},
    {2, Direction::Left, 1, "move_01"},   {3, Direction::Center, 2, "move_02", true},
    {4, Direction::Center, 3, "move_04"}, {5, Direction::Center, 0, "move_01"},
    {6, Direction::Center, 0, "move_01"}, {7, Direction::Center, 2, "move_03"},
    {8, Direction::Center, 6, "move_01"},
};

} // namespace

void YorunManager::GameAwake() {
    const std::string& scene = World::Get().SceneName();
    // What remains of the name without SCENE_STAGE must be a number, since value() throws on an
    // empty result. In a scene without that mark stageNum keeps its value.
    if (Contains(scene, SCENE_STAGE))
        stageNum = ParseInt(ReplaceAll(scene, SCENE_STAGE, "")).value();
    townTaps = TownTaps();
}

void YorunManager::GameStart() {
    PlainSceneManager::GameStart();
    engine::AudioDevice::Get().Reset();
    StartRoutine(StartEvent());
}

Routine YorunManager::StartEvent() {
    // The first screen is set before the curtain rises on it.
    ScreenMove(0);
    co_await StartAnimation();
}

Routine YorunManager::StartAnimation() {
    co_await RaiseCurtain("stage");
    Footer().FadeIn();
    // Both bars fade in together, but only the header's time is waited for.
    co_await Seconds(Header().FadeIn());
}

// The name is taken by value, because a coroutine can outlive the string that its caller passed.
Routine YorunManager::RaiseCurtain(std::string music) {
    HideBars();
    FadeInMusic(music);
    // The music fades in during this second, and the curtain then takes two more.
    co_await Seconds(1);
    co_await Uncover();
}

// What was opened in a view stays open while lines are said about what lies inside: the next press is meant for that.
void YorunManager::EventButtonBack(bool textClose) {
    PlainSceneManager::EventButtonBack(textClose);
    if (!textClose)
        ObjectClose();
}

void YorunManager::ItemGet(const std::string& itemName, bool use) {
    // The press that gave the item should not drown its sound.
    SoundManager::instance->StopSE("btn_tap");
    SoundManager::instance->StopSE("btn_close");
    PlainSceneManager::ItemGet(itemName, use);
}

void YorunManager::GimmicActions(const std::string& objectName) {
    PlainSceneManager::GimmicActions(objectName);
    townTaps.Dispatch(objectName);
}

// The blockers go on as the bars and item buttons go off, so each call with true needs a later one
// with false to give the controls back.
void YorunManager::EventMode(bool enabled) {
    const UIManager& ui = *UIManager::instance;
    ui.header->SetActive(!enabled);
    ui.footer->SetActive(!enabled);
    SetBlockers(enabled);
    ui.uiItem->ItemButtonActive(!enabled);
}

void YorunManager::StageScreenMove(MoveDirection move) {
    const Way* const way = std::ranges::find_if(
        WAYS, [&](const Way& each) { return each.from == screen->nowScreen && each.direction == move; });
    // A direction with no way from this screen does nothing, not even a sound.
    if (way == std::end(WAYS))
        return;
    if (way->fades)
        Travel(way->to, way->sound);
    else
        Walk(way->to, way->sound);
}

void YorunManager::ScreenMoveButtonCheck(int nowScreen) {
    // The town opens up stage by stage. The station, screen 7, is left only by bicycle.
    const bool left = nowScreen == 1 || nowScreen == 2 || (nowScreen == 0 && stageNum >= 4);
    // On screen 0, stage 1 offers no arrow, stage 2 adds the right one and stage 4 the left.
    // Screens 1 and 2 do not depend on the stage.
    const bool right = nowScreen == 1 || (nowScreen == 0 && stageNum >= 2);
    const bool back = nowScreen >= 3 && nowScreen <= 8 && nowScreen != 7;
    UIManager::instance->uiMove->ShowArrows(left, right, back);

    // Ways that lead here count as well as those that lead away: on screen 2 the neighbours are 1,
    // 3 and 7, although only 1 has an arrow. Screen 1 is asked for twice, since it has a way in
    // each direction.
    for (const Way& way : WAYS)
        if (way.from == nowScreen || way.to == nowScreen)
            engine::Renderer::Get().Prefetch(screen->ScreenObject(way.from == nowScreen ? way.to : way.from));
}

void YorunManager::Walk(int screenNum, const std::string& soundID) {
    PlaySE(soundID);
    ScreenMove(screenNum);
}

void YorunManager::Travel(int screenNum, const std::string& soundID) {
    PlaySE(soundID);
    // The move runs on as a routine after this returns, whereas Walk calls ScreenMove directly.
    StartRoutine(ScreenFadeMove(screenNum, 0.6F));
}

void YorunManager::TalkShow(const std::string& textID) {
    UpscreenShow("TextUp", Situation::Upscreen);
    TextShow(textID);
}

// The action owns its copy of the text ID but only points to this manager, so it must not be
// called after the manager is gone. The same goes for Talk.
YorunManager::Action YorunManager::Say(std::string textID) {
    return [this, textID = std::move(textID)] { TextShow(textID); };
}

YorunManager::Action YorunManager::Talk(std::string textID) {
    return [this, textID = std::move(textID)] { TalkShow(textID); };
}

// Takes four seconds: the panel comes after one, its sound after two, and the last two let it
// stand before the caller goes on.
Routine YorunManager::StageClear() {
    SoundManager::instance->StopAllBGM("", 1);
    EndStage();
    co_await Seconds(1);
    UIManager::instance->uiClear->Show();
    co_await Seconds(1);
    PlaySE("stage_clear");
    co_await Seconds(2);
}

Routine YorunManager::ShowJoint() {
    return UIManager::instance->uiClear->HandOver();
}

Routine YorunManager::LastStageClear(int endingMode) {
    // The last scene has usually changed the music already.
    if (SoundManager::instance->IsPlaying("stage"))
        SoundManager::instance->StopBGM("stage", 1);
    EndStage();
    // A mode other than 2 leads to the first ending.
    co_await SceneChange(endingMode == 2 ? "Ending02" : "Ending01", 2);
}
