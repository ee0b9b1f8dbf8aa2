#pragma once

#include "Commons/Scripts/GameManager.h"

/// Base of a scene with the plain button sounds and a start sequence. Unless it says otherwise, its screens 0 to 2 lie
/// in a row from left to right, and screen 3 lies behind screen 2.
class PlainSceneManager : public GameManager {
public:
    void EventButtonTap() override;
    void EventButtonBack(bool textClose) override;
    void UpscreenSituation(Situation situation) override;
    void StageScreenMove(MoveDirection move) override;
    void ScreenMoveButtonCheck(int nowScreen) override;

protected:
    /// Covers the screen, applies the mute settings and starts StartEvent: all the set-up that a menu scene needs.
    void StartMenu();

    virtual Routine StartEvent() { co_await StartAnimation(); }
    /// Waits a moment and uncovers the screen.
    virtual Routine StartAnimation();
};
