/*
 * Runs what is common to the stages: the intro, the dispatch of taps and dialogue events, the
 * giving of items, the puzzle locks and the way to the clear. Taps go through the town and then
 * the stage's own table, while tap events in a text go to a second table. Work that must wait for
 * a text is armed in an integer flag and fired by a later back press through FollowUps. The clear
 * uses the same means, with `eventClear` going from 0 to 1 to 2. Routines take their strings and
 * references by value, as they outlive the call that starts them.
 */
#include "game/Scripts/YorunStage.h"

#include "library/db/QueryManager.h"

// Taps is pure virtual, so the tables cannot be built in the constructor. They are built once here
// and kept for the life of the scene.
void YorunStage::GameAwake() {
    YorunManager::GameAwake();
    taps = Taps();
    tapEvents = TapEvents();
}

void YorunStage::GameStart() {
    YorunManager::GameStart();
    WirePuzzles();
}

// Nothing tells the second table whether the first one acted, so an object named in both does both
// things whenever both conditions hold.
void YorunStage::GimmicActions(const std::string& objectName) {
    YorunManager::GimmicActions(objectName);
    taps.Dispatch(objectName);
}

void YorunStage::EventTextShow(const TextParam& textParam) {
    // "wait" and "textup" are used up here; a stage's row with either name would never run.
    if (textParam.tapEvent == "wait")
        StartRoutine(TextWait(1.5F, true));
    else if (textParam.tapEvent == "textup")
        UpscreenChange("TextUp", Situation::Upscreen);
    else
        tapEvents.Dispatch(textParam.tapEvent);
}

void YorunStage::EventTextEnd(const std::string& textID) {
    if (textID == StageText("冒頭"))
        StartRoutine(StartAnimation());
}

// `textClose` is not looked at, so FollowUps must do nothing unless a flag is armed. It comes
// after the base, so that a text it opens is not met by the same press.
void YorunStage::EventButtonBack(bool textClose) {
    YorunManager::EventButtonBack(textClose);
    FollowUps();
}

// One press takes one step. After ClearTalk has set 1, the next press moves it to 2 and starts
// ClearEvent02, and the press after that finds 2 and starts Finish. Without the `else`, a test for
// 2 placed after Fire would run both at once.
void YorunStage::ClearChain() {
    if (eventClear == 2)
        StartRoutine(Finish());
    else if (Fire(eventClear, 1))
        StartRoutine(ClearEvent02());
}

std::string YorunStage::StageText(std::string_view ending) const {
    // The number is not padded: stage 1 gives "st1冒頭", whereas the checkpoint in ClearWith is
    // "st01_clear".
    return fmt::format("st{}{}", stageNum, ending);
}

Routine YorunStage::StartEvent() {
    ScreenMove(0);
    co_await RaiseCurtain("stage");
    co_await IntroPause();
    Footer().Show();
    TalkShow(StageText("冒頭"));
}

Routine YorunStage::IntroPause() {
    co_await Seconds(1);
}

Routine YorunStage::StartAnimation() {
    BlockScreen();
    HideBars();
    co_await Cover();
    // The figures change while the screen is covered, so the exchange is not seen.
    BeginPlay();
    co_await Seconds(1);
    co_await Uncover();
    // The talk comes in with the bars: the arrows must not show before it, or the tap meant for them reads it on.
    Footer().FadeIn();
    Header().FadeIn();
    AdsBanner(true);
    TalkShow(StageText("開始"));
}

Routine YorunStage::ClearWith(std::string textID) {
    Checkpoint(fmt::format("st{:02}_clear", stageNum));
    LockItemBar();
    co_await ClearTalk(std::move(textID));
}

Routine YorunStage::ClearTalk(std::string textID) {
    eventClear = 1;
    BlockScreen();
    Footer().FadeOut();
    // Both bars start to fade together, and the time that the header's fade returns is the only
    // wait.
    co_await Seconds(Header().FadeOut());
    Header().Hide();
    Footer().Show();
    TalkShow(textID);
}

Routine YorunStage::ClearEvent02() {
    BlockScreen();
    HideBars();
    co_await Cover();
    co_await ClearScenery();
    co_await Uncover();
    Footer().Show();
    TalkShow(StageText("クリア"));
}

Routine YorunStage::ClearScenery() {
    co_await Seconds(1);
}

void YorunStage::Checkpoint(const std::string& key) {
    if (!key.empty())
        QueryManager::instance->UpdObjectData(key, "CHECK");
}

// A flag at 1 with `armed` 1 becomes 2 and answers true; the next call finds 2 and answers false,
// so an armed step runs once.
bool YorunStage::Fire(int& flag, int armed) {
    if (flag != armed)
        return false;
    ++flag;
    return true;
}

// Testing this condition also uses it up. It keeps a reference, so `flag` must be a member of the
// scene and not a local.
YorunStage::Condition YorunStage::Once(int& flag, int value) {
    return [&flag, value] { return Fire(flag, value); };
}

YorunStage::Condition YorunStage::Selected(std::string itemName) {
    return [itemName = std::move(itemName)] { return CheckItemSelect(itemName); };
}

// The item's name is also the name of its view, so each item given this way needs a view called
// the same.
void YorunStage::PickUp(const std::string& itemName, const std::string& textID, Situation situation) {
    ItemGet(itemName, true);
    ReopenView(itemName, situation);
    TextShow(textID);
}

void YorunStage::Exchange(const std::vector<std::string>& spent, const std::string& checkpoint,
                          const std::string& itemName, const std::string& textID) {
    Checkpoint(checkpoint);
    std::ranges::for_each(spent, ItemUse);
    PickUp(itemName, textID);
}

void YorunStage::HandOver(const std::string& checkpoint, const std::string& itemName) {
    Checkpoint(checkpoint);
    UnlockItemBar();
    ItemGet(itemName, true);
    UpscreenChange(itemName, Situation::Upscreen);
}

void YorunStage::ReopenView(const std::string& upName, Situation situation) {
    UpscreenClose();
    UpscreenShow(upName, situation);
}

YorunStage::Action YorunStage::Take(Ref<SceneObject> object, std::string checkpoint, std::string itemName,
                                    std::string textID) {
    return [=, this] {
        Hide(object);
        Exchange({}, checkpoint, itemName, textID);
    };
}

YorunStage::Action YorunStage::Turn(std::vector<std::string> spent, std::string checkpoint, std::string itemName,
                                    std::string textID) {
    return [=, this] { Exchange(spent, checkpoint, itemName, textID); };
}

YorunStage::Action YorunStage::Receive(std::string checkpoint, std::string itemName) {
    return [=, this] { HandOver(checkpoint, itemName); };
}

YorunStage::Action YorunStage::Zoom(std::string upName, std::string textID) {
    return [=, this] {
        UpscreenShow(upName, Situation::Upscreen);
        TextShow(textID);
    };
}

YorunStage::Action YorunStage::Zoom(std::string upName) {
    return [=, this] {
        UpscreenShow(upName, Situation::Upscreen);
        TextClose();
    };
}

void YorunStage::Change(GimmicChange& changer, const std::string& soundID, int num) {
    PlaySE(soundID);
    changer.OnChangeInput(num);
    changer.OnChangeCheck();
}

void YorunStage::Swap(GimmicReplace& swapper, const std::string& soundID, int num) {
    PlaySE(soundID);
    swapper.OnReplaceInput(num);
    swapper.OnReplaceCheck();
}

void YorunStage::ResetPuzzle(GimmicChange& changer) {
    PlaySE("btn_tap");
    changer.OnChangeReset();
}

void YorunStage::ResetPuzzle(GimmicTenkey& pad) {
    PlaySE("btn_tap");
    pad.OnTenkeyReset();
}

void YorunStage::ResetPuzzle(GimmicReplace& swapper) {
    PlaySE("btn_tap");
    swapper.OnReplaceReset();
}

Routine YorunStage::Solved(Ref<TriggerPuzzle> puzzle) {
    // Taps and reset are shut off before the wait, so the solved puzzle cannot be disturbed during
    // that second.
    puzzle->SetInteractable(false);
    Hide(puzzle->reset->Object());
    co_await EventFor(1);
}

Routine YorunStage::Unlock(Ref<TriggerPuzzle> puzzle, Ref<SceneObject> lock, Ref<SceneObject> closedLook,
                           std::string upName, std::string textID) {
    PlaySE("unlock_01");
    co_await Solved(puzzle);
    Hide(lock);
    SetTappable(closedLook, true);
    ReopenView(upName);
    TextShow(textID);
}

Routine YorunStage::TenekyCheckInvoke(Ref<GimmicTenkey> pad) {
    EventMode(true);
    co_await Seconds(1);
    pad->OnTenkeyCheck();
}

void YorunStage::BackToView() {
    EventMode(false);
    // Comes after the end of event mode, so that the blocker is up while the view stays open.
    BlockScreen();
}

void YorunStage::BoxOpens(const GimmicTenkey& lock, const std::string& textID) {
    PlaySE("unlock_02");
    BackToView();
    lock.TenkeyActive(false);
    // The bar stays locked until the stage's follow-up unlocks it, as stage 1 does before it
    // trades the box for the charm.
    LockItemBar();
    TextShow(textID);
}

void YorunStage::Refuse(const TriggerPuzzle& puzzle, const std::string& textID) {
    BackToView();
    Show(puzzle.reset->Object());
    TextShow(textID);
}
