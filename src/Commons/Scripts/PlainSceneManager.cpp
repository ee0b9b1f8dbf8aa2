/*
 * Gives a scene its button sounds and its start sequence, and steps through screens laid out as a
 * row with one more behind it. StageScreenMove and ScreenMoveButtonCheck encode the same layout,
 * so a scene that overrides one has to keep the other in step.
 */
#include "Commons/Scripts/PlainSceneManager.h"

#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/UIAssets/UIManager.h"

void PlainSceneManager::StartMenu() {
    UIManager::instance->uiTransition->Init(1);
    ApplyStoredMutes();
    StartRoutine(StartEvent());
}

Routine PlainSceneManager::StartAnimation() {
    // One second covered plus two of uncovering: a routine that awaits this goes on after about
    // three seconds.
    co_await Seconds(1);
    co_await UIManager::instance->uiTransition->Hide(2);
}

void PlainSceneManager::EventButtonTap() {
    if (!UIManager::instance->uiText->isAuto)
        PlaySE(settings->SE_BUTTON_TAP);
}

void PlainSceneManager::EventButtonBack(bool /*textClose*/) {
    PlaySE(settings->SE_BUTTON_CLOSE);
}

void PlainSceneManager::UpscreenSituation(Situation situation) {
    if (situation == Situation::Upscreen)
        PlaySE(settings->SE_UPSCREEN);
}

void PlainSceneManager::StageScreenMove(MoveDirection move) {
    // From screen 1, Right leads to 2 and Left to 0; Right on screen 2 does nothing. Center leads
    // only from 3 to 2, behind the transition panel.
    const int now = screen->nowScreen;
    if (move == MoveDirection::Right && (now == 0 || now == 1))
        ScreenMove(now + 1);
    else if (move == MoveDirection::Left && (now == 1 || now == 2))
        ScreenMove(now - 1);
    else if (move == MoveDirection::Center && now == 3)
        StartRoutine(ScreenFadeMove(2, 0.6F));
}

void PlainSceneManager::ScreenMoveButtonCheck(int nowScreen) {
    UIManager::instance->uiMove->ShowArrows(nowScreen == 1 || nowScreen == 2, nowScreen == 0 || nowScreen == 1,
                                            nowScreen == 3);
}
