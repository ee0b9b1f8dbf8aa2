#pragma once

#include "Commons/Scripts/Game2DAssets/GimmicChange.h"
#include "Commons/Scripts/Game2DAssets/GimmicKeyboard.h"
#include "Commons/Scripts/Game2DAssets/GimmicTenkey.h"
#include "Commons/Scripts/PlainSceneManager.h"
#include "Commons/Scripts/TextAssets/TextPause.h"

/// A stage that shows how one is built: a door, a text, an item, a number pad, a changer and a keyboard.
class SampleManager : public PlainSceneManager {
public:
    Ref<GimmicTenkey> tenekyTest;
    Ref<GimmicChange> changeTest;
    Ref<GimmicKeyboard> keyboardTest;

    void Load(Fields& fields) override;
    /// "KeyboardHide" is the keyboard's close button; without it a solved keyboard could not be left again.
    bool OnMessage(const Message& message) override;
    void GameStart() override;
    void EventButtonTap() override;
    void GimmicActions(const std::string& objectName) override;
    Routine ShowJoint() override;

    void TenekyTestInput(int num);
    void TenekyTestCheck();
    void TenekyTestReset();
    void TenekyTestClear();
    void TenekyTestFaild() { EventMode(false); }
    void ChangeTestInput(int num);
    Routine ChangeTestClear();
    /// A wrong state leaves the changer as it is.
    void ChangeTestFaild() {}
    Routine KeyboardTestClear();
    Routine KeyboardTestFaild();

    /// The stages' pauses of the dialogue, for a row's tap event. No row of the sample asks for them.
    static Routine TextWait(float duration, bool textSkip) { return ::TextWait(duration, textSkip); }
    static Routine TextFadeWait(float duration) { return ::TextFadeWait(duration); }

protected:
    Routine StageClear() override;
    Routine StartEvent() override;
    Routine StartAnimation() override;

private:
    /// Takes the place of the check that is still waiting, if there is one.
    void CheckLater(Routine check);
    Routine TenekyCheckInvoke();
    Routine ChangeCheckInvoke();
    Routine KeyboardClose();
    void KeyboardHide();

    RoutineHandle inputInvokeCheck;
};
