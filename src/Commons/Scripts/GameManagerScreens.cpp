// Where the player is: the main screen, the zoom views over it, and the scene.

#include "Commons/Scripts/GameManager.h"

#include "Commons/Scripts/BaseAssets/BaseConstant.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "Commons/Scripts/Utility/Strings.h"
#include "engine/core/World.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Collider.h"
#include "engine/storage/Preferences.h"

void GameManager::ScreenMove(int move) {
    screen->ScreenMove(move);
    ScreenArrived();
}

// With a `time` of 0.6, covering takes 0.6 seconds, the wait 0.5 and uncovering 0.6, about 1.7 in
// all.
Routine GameManager::ScreenFadeMove(int move, float time) {
    UITransition& transition = *UIManager::instance->uiTransition;
    EventMode(true);
    // The target is made ready to draw ahead of the switch, before the panel begins to cover the
    // old screen.
    engine::Renderer::Get().Prefetch(screen->ScreenObject(move));
    co_await transition.Show(time);
    screen->ScreenMove(move);
    co_await Seconds(time - 0.1);
    co_await transition.Hide(time);
    EventMode(false);
    // Event mode ends first, so that bars or blockers set by a hook of ScreenArrived are not
    // undone by EventMode(false).
    ScreenArrived();
}

void GameManager::ScreenArrived() {
    PrefetchViews(screen->ScreenObject(screen->nowScreen));
    ScreenMoveButtonCheck(screen->nowScreen);
    ScreenEvent(screen->nowScreen);
}

// Follows the rule of GimmicActions: a collider can open the view that shares its object's name.
// UpscreenShow calls this for the view just opened, so views are prepared one tap ahead. Without
// `upScreen` nothing is prepared.
void GameManager::PrefetchViews(SceneObject& place) const {
    for (const Collider* collider : place.FindAll<Collider>())
        if (SceneObject* view = upScreen ? upScreen->FindView(collider->Object().name) : nullptr)
            engine::Renderer::Get().Prefetch(*view);
}

void GameManager::UpscreenShow(const std::string& upName, Situation situation) {
    if (screen)
        screen->blocker->SetActive(true);
    UIManager::instance->ChangeButtonInteract(UIManager::BUTTON_BACK);
    UIManager::instance->ChangeBackButton(UIManager::BACK_BUTTON_UP);
    if (situation == Situation::Layer)
        upScreen->ShowLayer(upName);
    else
        upScreen->Show(upName);
    if (SceneObject* view = upScreen->FindView(upName))
        PrefetchViews(*view);
    UpscreenSituation(situation);
}

// `situation` counts only when nothing is open; a replacement goes straight to `Change`, without
// calling the UpscreenSituation hook here.
void GameManager::UpscreenChange(const std::string& upName, Situation situation) {
    if (upScreen->nowUp.empty())
        UpscreenShow(upName, situation);
    else
        upScreen->Change(upName);
}

void GameManager::UpscreenBack() {
    if (upScreen->prevUp.empty())
        UpscreenClose();
    else
        upScreen->Back();
}

void GameManager::UpscreenClose() {
    if (screen)
        screen->blocker->SetActive(false);
    UIManager::instance->ChangeButtonInteract(UIManager::BUTTON_NONE);
    upScreen->Close();
    TextClose();
}

void GameManager::SetBlockers(bool raised) {
    if (screen)
        screen->blocker->SetActive(raised);
    if (upScreen)
        upScreen->blocker->SetActive(raised);
}

// `sceneName` is taken by value because the routine still needs it after the wait, when the
// caller's string may be gone. The music's fade is started but not awaited, so it runs alongside
// the cover; with a `time` of 0 the scene changes without a cover.
Routine GameManager::SceneChange(std::string sceneName, float time) {
    AdsRectangle(false);
    SoundManager::instance->StopAllBGM("", time);
    if (time > 0)
        co_await UIManager::instance->uiTransition->Show(time);
    Route(sceneName);
}

void GameManager::Route(const std::string& sceneName) {
    const std::map<std::string, std::string> outsideStages = {
        {"Title", settings->SCENE_TITLE},
        {"Select", settings->SCENE_SELECT},
        {"Opening", settings->SCENE_OPENING},
        {"Result", settings->SCENE_RESULT},
        {"Ending", settings->SCENE_ENDING},
        {"Ending01", settings->SCENE_ENDING + "01"},
        {"Ending02", settings->SCENE_ENDING + "02"},
        {"Ending03", settings->SCENE_ENDING + "03"},
    };
    if (Contains(sceneName, SCENE_STAGE)) {
        World::Get().LoadScene(sceneName);
    } else if (outsideStages.contains(sceneName)) {
        LoadScene(outsideStages.at(sceneName), -1);
    } else if (sceneName == "Start") {
        LoadScene(settings->SCENE_START, 1);
    } else if (sceneName == "Retry") {
        NextAndRetry(SCENE_RETRY);
    } else if (sceneName == "Next" && stageNum == settings->STAGE_MAX) {
        // The last stage is tested before the plain "Next", which would otherwise ask for a stage
        // past STAGE_MAX.
        LoadScene(settings->SCENE_ENDING, -1);
    } else if (sceneName == "Next") {
        NextAndRetry(SCENE_NEXT);
        // `stageNum` still holds the stage being left, as NextAndRetry changes only the stored
        // number. Leaving stage 1 or 3 asks for an ad, leaving stage 2 does not.
        if (stageNum >= 1 && stageNum != 2)
            AdsInterstitial();
    } else {
        // The screen stays covered and the music has faded: without this line nothing would tell why.
        LogError("no scene is routed by the name \"{}\"", sceneName);
    }
}

void GameManager::NextAndRetry(std::string_view mode) const {
    // From stage 4, next gives 5 and "Stage05", while retry gives 4 and "Stage04".
    const int stage = mode == SCENE_NEXT ? stageNum + 1 : stageNum;
    LoadScene(fmt::format("{}{:02}", SCENE_STAGE, stage % 100), stage);
}

void GameManager::LoadScene(const std::string& scene, int stage) {
    // The number is stored before the load because the new scene's OnCreate reads it from there.
    Preferences::Get().SetInt(BaseConstant::GAME_STAGE_NUM, stage);
    World::Get().LoadScene(scene);
}
