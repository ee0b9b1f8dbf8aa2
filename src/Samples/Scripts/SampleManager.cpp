/*
 * Runs the sample stage. GameStart subscribes to the three puzzles and then starts the opening;
 * from there control comes back through taps in GimmicActions, puzzle inputs and the KeyboardHide
 * message. Pad and changer inputs close the text, and the pad's Enter and each changer input queue
 * a delayed check, whose outcome returns as a clear or a failed event. The pad and the changer
 * share one handle for that waiting check.
 */
#include "Samples/Scripts/SampleManager.h"

#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/UIAssets/Bar.h"
#include "Commons/Scripts/UIAssets/UIClear.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/graphics/SpriteRenderer.h"

void SampleManager::Load(Fields& fields) {
    PlainSceneManager::Load(fields);
    fields.Required("tenekyTest", tenekyTest);
    fields.Required("changeTest", changeTest);
    fields.Required("keyboardTest", keyboardTest);
}

bool SampleManager::OnMessage(const Message& message) {
    if (message.name != "KeyboardHide")
        return false;
    KeyboardHide();
    return true;
}

void SampleManager::GameStart() {
    PlainSceneManager::GameStart();

    tenekyTest->SubscribeInput(this, [this](int num) { TenekyTestInput(num); });
    tenekyTest->tenkeyEnter->onRelease.Subscribe(this, &SampleManager::TenekyTestCheck);
    tenekyTest->tenkeyReset->onRelease.Subscribe(this, &SampleManager::TenekyTestReset);
    tenekyTest->tenkeyClear.Subscribe(this, &SampleManager::TenekyTestClear);
    tenekyTest->tenkeyFaild.Subscribe(this, &SampleManager::TenekyTestFaild);

    changeTest->SubscribeInput(this, [this](int num) { ChangeTestInput(num); });
    changeTest->changerClear.Subscribe(this, [this] { StartRoutine(ChangeTestClear()); });
    changeTest->changerFaild.Subscribe(this, &SampleManager::ChangeTestFaild);

    keyboardTest->keyboardClear.Subscribe(this, [this] { StartRoutine(KeyboardTestClear()); });
    keyboardTest->keyboardFaild.Subscribe(this, [this] { StartRoutine(KeyboardTestFaild()); });

    StartRoutine(StartEvent());
}

// The blocker stays until the whole opening has run, the fade of the bars included, since the
// StartAnimation awaited here is the override below.
Routine SampleManager::StartEvent() {
    ScreenMove(0);
    co_await StartAnimation();
    screen->blocker->SetActive(false);
}

Routine SampleManager::StartAnimation() {
    const Bar header(UIManager::instance->header);
    const Bar footer(UIManager::instance->footer);
    header.Hide();
    footer.Hide();
    co_await PlainSceneManager::StartAnimation();
    // The footer's fade is not awaited, so both bars fade in together; the banner waits for the
    // header's.
    footer.FadeIn();
    co_await Seconds(header.FadeIn());
    AdsBanner(true);
}

void SampleManager::EventButtonTap() {
    PlaySE(settings->SE_BUTTON_TAP);
}

void SampleManager::GimmicActions(const std::string& objectName) {
    PlainSceneManager::GimmicActions(objectName);
    if (objectName == "Sc02_Door_01") {
        StartRoutine(ScreenFadeMove(3, 0.6F));
    } else if (objectName == "UpscreenTemplate_001") {
        TextShow("st00_sample_02");
    } else if (objectName == "GetItemTest") {
        ItemGet("item_duck", true);
        UpscreenClose();
        UpscreenShow("item_duck", Situation::Item);
    } else if (objectName == "UseItemTest" && CheckItemSelect("item_duck")) {
        ItemUse("item_duck");
        World::Get().FindObject(objectName)->Get<SpriteRenderer>().color = {1, 0, 0, 1};
    } else if (objectName == "KeyboardTest") {
        // KeyboardHide undoes both of these steps.
        UpscreenShow("TextUp", Situation::Upscreen);
        keyboardTest->Object().SetActive(true);
    }
}

// Stopping the old check first leaves only one waiting: changer inputs at 0 and 0.3 seconds give a
// single check, at about 0.8.
void SampleManager::CheckLater(Routine check) {
    inputInvokeCheck.Stop();
    inputInvokeCheck = StartRoutine(std::move(check));
}

void SampleManager::TenekyTestInput(int num) {
    TextClose();
    tenekyTest->OnTenkeyInput(num);
}

void SampleManager::TenekyTestReset() {
    TextClose();
    tenekyTest->OnTenkeyReset();
}

void SampleManager::TenekyTestCheck() {
    TextClose();
    CheckLater(TenekyCheckInvoke());
}

// Event mode is not switched off here but in TenekyTestClear and TenekyTestFaild, so it ends only
// once the check has raised one of their events.
Routine SampleManager::TenekyCheckInvoke() {
    EventMode(true);
    co_await Seconds(1);
    tenekyTest->OnTenkeyCheck();
}

void SampleManager::TenekyTestClear() {
    EventMode(false);
    tenekyTest->TenkeyInteractable(false);
}

void SampleManager::ChangeTestInput(int num) {
    TextClose();
    changeTest->OnChangeInput(num);
    CheckLater(ChangeCheckInvoke());
}

// Unlike the pad's check, this wait does not turn event mode on; a further changer input restarts
// it.
Routine SampleManager::ChangeCheckInvoke() {
    co_await Seconds(0.5);
    changeTest->OnChangeCheck();
}

Routine SampleManager::ChangeTestClear() {
    co_await EventFor(1);
    changeTest->ChangeInteractable(false);
}

Routine SampleManager::KeyboardClose() {
    co_await EventFor(1);
    KeyboardHide();
}

void SampleManager::KeyboardHide() {
    UpscreenClose();
    keyboardTest->Object().SetActive(false);
}

Routine SampleManager::KeyboardTestClear() {
    co_await KeyboardClose();
    keyboardTest->KeyboardInteractable(false);
}

Routine SampleManager::KeyboardTestFaild() {
    co_await KeyboardClose();
    keyboardTest->OnKeyboardReset();
}

// The last wait keeps the routine open for three seconds after the clear panel is shown, so
// whoever awaits it goes on only then.
Routine SampleManager::StageClear() {
    SoundManager::instance->StopBGM("stage", 1);
    EndStage();
    UIManager::instance->uiClear->Show();
    co_await Seconds(3);
}

// Passes on the other routine itself; being no coroutine, this reads uiClear at the moment of the
// call.
Routine SampleManager::ShowJoint() {
    return UIManager::instance->uiClear->HandOver();
}
