/*
 * Plays a stage in which two charms are opened and a new one is folded, given a word and brought
 * to the ghost. The tables from Taps and TapEvents route taps and text events to the methods here,
 * with the selected item and the event counters choosing the row. The origami folds only once
 * eventOrigami is 2 and eventWord is 1; the charm that results opens the keyboard at the case.
 * St08_Input_Clear_02 then sets endingMode and arms eventLetter, which FollowUps spends to run
 * CreateCharm03. ClearEvent02 and Finish read endingMode at the end.
 */
#include "game/Scripts/YorunStage08.h"

using Stage = YorunStage08;

void Stage::Load(Fields& fields) {
    YorunStage::Load(fields);
    fields.Optional("st08_case", st08_case);
    fields.Optional("st08_case_screen", st08_case_screen);
    fields.Required("st08_handkerchief", st08_handkerchief);
    fields.Required("st08_handkerchief_screen", st08_handkerchief_screen);
    fields.Required("st08_handkerchief_flip", st08_handkerchief_flip);
    fields.Required("st08_locker_lock", st08_locker_lock);
    fields.Required("st08_handkerchief_hint", st08_handkerchief_hint);
    fields.Required("st08_paper_hint_02", st08_paper_hint_02);
    fields.Required("st08_paper_water", st08_paper_water);
    fields.Required("st08_lock_01", st08_lock_01);
    fields.Required("st08_key", st08_key);
    fields.Required("st08_key_screen", st08_key_screen);
    fields.Required("st08_locker_key", st08_locker_key);
    fields.Required("st08_origami", st08_origami);
    // WirePuzzles and OpenCase dereference the two inputs without a check, so neither can be
    // optional.
    fields.Required("st08_input_01", st08_input_01);
    fields.Required("st08_input_02", st08_input_02);
}

void Stage::WirePuzzles() {
    Wire(*st08_input_01, &Stage::St08_Input_01, &Stage::St08_Input_Reset_01, &Stage::St08_Input_Clear_01,
         &Stage::St08_Input_Faild_01);
    st08_input_02->keyboardClear.Subscribe(this, Do(&Stage::St08_Input_Clear_02));
    st08_input_02->keyboardFaild.Subscribe(this, Do(&Stage::St08_Input_Faild_02));
}

// Rows of one object run from the special case to Otherwise, so a new condition belongs above that
// object's last row. With eventOrigami at 1, a tap on the ghost takes the Once row, which gives
// the first talk and moves the counter to 2; later taps fall through to the rows below.
TapTable Stage::Taps() {
    // UnfoldCharm01 turns the first of these items into the second, so the mother has to accept
    // the charm in either state.
    const Condition withOldCharm = [] { return CheckItemSelect("item_charm_04") || CheckItemSelect("item_charm_01a"); };
    return {
        {"Sc00_Ghost_04", Both(Selected("item_charm_03"), Is(eventWord, 2)), Do(&Stage::ClearEvent)},
        {"Sc00_Ghost_04", Once(eventOrigami, 1), Talk("st8幽霊（初回）")},
        {"Sc00_Ghost_04", Selected("item_handkerchief_03"), Talk("ハンカチ使用（幽霊）")},
        {"Sc00_Ghost_04", Otherwise, Talk("st8幽霊")},
        {"Sc03_Mother", Both(withOldCharm, Once(eventMother, 0)), Talk("ボロボロのお守り使用（お母さん）")},
        {"Sc03_Mother", Is(eventMother, 1), Talk("st8お母さん（お守り使用以降）")},
        {"Sc03_Mother", Otherwise, Talk("st8お母さん")},
        {"Sc06_Man_01", Once(eventMan, 0), Talk("st8神主さん（初回）")},
        {"Sc06_Man_01", Otherwise, Talk("st8神主さん")},
        {"Sc01_Brother_02", Once(eventBrother, 0), Talk("st8弟（初回）")},
        {"Sc01_Brother_02", Otherwise, Talk("st8弟")},
        {"Up_Item_Charm_01", Always, Do(&Stage::OpenCharm01)},
        {"Up_Item_Charm_01a", Always, Do(&Stage::ReadFathersLetter)},
        {"Up_Item_Charm_02", Always, Do(&Stage::OpenCharm02)},
        {"Up_Item_Charm_02a", Always, Do(&Stage::ReadLetter, "St08_Letter_02", "お母さんのお守り（手紙拡大）")},
        {"Sc04_Desk", Once(eventDesk, 0), Say("机上拡大（初回）")},
        {"St08_Handkerchief", Always, Do(&Stage::TakeHandkerchief)},
        {"Up_Item_Handkerchief_03", Always, Zoom("St08_Handkerchief", "ハンカチ拡大")},
        {"St08_Handkerchief_Back", Always, Do(&Stage::St08_Handkerchief, true, true)},
        {"St08_Handkerchief_Front", Always, Do(&Stage::St08_Handkerchief, false, true)},
        {"Sc06_Juyosho", Always, Say("水鏡占い")},
        {"Sc06_Up_Juyosho", Always, Zoom("St08_Input_01", "水鏡占い入力")},
        {"Sc08_Water", [this] { return st08_key->IsActive(); }, Say("水鏡のキラキラ")},
        {"Sc08_Water", Otherwise, Say("水鏡")},
        {"Sc08_Up_Water", Selected("item_handkerchief_03"), Do(&Stage::FloatHandkerchief)},
        {"Sc08_Up_Water", Selected("item_paper_01"), Do(&Stage::St08_WaterPaper)},
        {"Sc08_Up_Water", Selected("item_paper_02"), Do(&Stage::FloatPaperAgain)},
        {"St08_Key", Always, Do(&Stage::TakeKey)},
        {"St08_Locker_Lock", Selected("item_key_04"), Do(&Stage::UnlockLocker)},
        {"St08_Locker_Lock", Otherwise, Say("ロッカータップ（閉）")},
        {"Sc07_Locker_Close", Always, Do(&Stage::Sc07_Locker_Open, true, true)},
        {"Sc07_Locker_Open", Always, Do(&Stage::Sc07_Locker_Open, false, true)},
        {"St08_Origami", Always, Do(&Stage::TakeOrigami)},
        {"Up_Item_Origami_01", Both(Is(eventOrigami, 2), Is(eventWord, 1)), Do(&Stage::FoldOrigami)},
        {"Up_Item_Origami_01", Otherwise, Say("お守り前の折り紙")},
        {"St08_Case", Selected("item_charm_03a"), Do(&Stage::OpenCase)},
        {"St08_Case", Is(eventWord, 2), Say("はんこ箱（押したあと）")},
        {"St08_Case", Otherwise, Say("はんこ箱")},
    };
}

// The getCharm row is what delivers item_charm_03a. FoldOrigami has already made that step's
// checkpoint, so none is named here.
TapTable Stage::TapEvents() {
    return {
        {"getCharm01", Always, Receive("st08_get_charm01", "item_charm_04")},
        {"charm01", Always, Do(&Stage::UnfoldCharm01)},
        {"motherCharm", Always,
         [this] {
             StartRoutine(CharmMother());
             CrossFade(OnScreen("Sc03_Mother", 0), OnScreen("Sc03_Mother", 4));
         }},
        {"getCharm02", Always, Receive("", "item_charm_02")},
        {"getCharm", Always, Receive("", "item_charm_03a")},
    };
}

// Puts passing things back to rest: the handkerchief to its front, silently, and whatever floats
// on the water out of sight. eventLetter is 1 only after a word has been accepted, and Fire lets
// that through once, so the charm is finished a single time.
void Stage::FollowUps() {
    St08_Handkerchief(true, false);
    Hide(st08_handkerchief_hint);
    Hide(st08_paper_hint_02);
    ClearChain();
    if (Fire(eventLetter, 1))
        StartRoutine(CreateCharm03());
}

void Stage::BeginPlay() {
    Hide(OnScreen("Sc00_Girl", 0));
    Hide(OnScreen("Sc00_Ghost", 2));
    Show(OnScreen("Sc00_Ghost", 3));
}

// Only shows the opened view. The item itself is swapped later, by UnfoldCharm01, when the charm01
// event arrives.
void Stage::OpenCharm01() {
    ReopenView("St08_OpenCharm_01");
    TextShow("ボロボロのお守り（展開１）");
}

void Stage::UnfoldCharm01() {
    ItemUse("item_charm_04");
    HandOver("", "item_charm_01a");
}

void Stage::ReadFathersLetter() {
    // The letter can be read again at any time, but eventWord may be set to 1 only at the first
    // reading. Setting it again after a word was written would take it from 2 back to 1, and the
    // ghost would no longer accept the finished charm.
    if (Fire(eventCharmLetter, 0)) {
        eventWord = 1;
        Checkpoint("st08_check_letter");
    }
    ReadLetter("St08_Letter_01", "ボロボロのお守り（手紙拡大）");
}

void Stage::ReadLetter(std::string upName, std::string textID) {
    PlaySE("paper_01");
    // In place of the open charm, which would only open it again: closing it leaves where the charm was opened.
    UpscreenChange(upName, Situation::NoSound);
    TextShow(textID);
}

Routine Stage::CharmMother() {
    return TextFadeWait(2);
}

Routine Stage::OpenCharm02() {
    return Refold("item_charm_02", "St08_OpenCharm_02", "item_charm_02a");
}

// The strings are taken by value because the coroutine still needs itemName after its wait.
// OpenCharm02 returns the routine without awaiting it, so references to its temporary strings
// would dangle by then.
Routine Stage::Refold(std::string spent, std::string upName, std::string itemName) {
    PlaySE("paper_01");
    ItemUse(spent);
    ReopenView(upName);
    co_await EventFor(1);
    ItemGet(itemName, true);
    ReopenView(itemName);
}

void Stage::TakeHandkerchief() {
    Hide(st08_handkerchief);
    Hide(st08_handkerchief_screen);
    Exchange({}, "st08_get_handkerchief", "item_handkerchief_03", "item_ハンカチ（st08）");
}

// The handkerchief is not used up, so it can be floated again and again; just the first time makes
// a checkpoint. FollowUps takes it off the water.
void Stage::FloatHandkerchief() {
    if (Fire(eventHandkerchief, 0))
        Checkpoint("st08_use_handkerchief");
    PlaySE("put_02");
    Show(st08_handkerchief_hint);
    TextShow("ハンカチ使用（水鏡）");
}

Routine Stage::St08_Input_Clear_01() {
    // The way to the form is shut before the wait, so the solved puzzle can't be entered again
    // while its success plays.
    SetTappable(st08_lock_01, false);
    co_await Solved(*st08_input_01);
    Checkpoint("st08_get_paper_01");
    PickUp("item_paper_01", "水鏡占い成功", Situation::Upscreen);
}

// The blank paper lies on the water for 1 second, then crossfades to the written one, which stays
// for 2 before it becomes item_paper_02.
Routine Stage::St08_WaterPaper() {
    ItemUse("item_paper_01");
    EventMode(true);
    PlaySE("water_01");
    Show(st08_paper_water.at(0));
    co_await Seconds(1);
    CrossFade(st08_paper_water.at(0), st08_paper_water.at(1));
    co_await EventFor(2);
    Checkpoint("st08_get_paper_02");
    PickUp("item_paper_02", "水鏡占いの紙使用", Situation::Upscreen);
    std::ranges::for_each(st08_paper_water, Hide);
    // The key exists twice, in the scene and in the enlarged view, and both must appear and vanish
    // together. While st08_key is active, the Sc08_Water row speaks of the glitter; TakeKey hides
    // both and so brings back the plain text.
    for (const Ref<SceneObject>& key : {st08_key, st08_key_screen}) {
        Show(key);
        PlayClip(key, "kira_02");
    }
}

void Stage::FloatPaperAgain() {
    PlaySE("page_01");
    Show(st08_paper_hint_02);
}

void Stage::TakeKey() {
    Hide(st08_key);
    Hide(st08_key_screen);
    Exchange({}, "st08_get_key", "item_key_04", "item_ロッカーの鍵");
}

void Stage::UnlockLocker() {
    Show(st08_locker_key);
    Hide(st08_locker_lock);
    SetTappable(InView("Sc07_Locker_Open", 1), true);
    PlaySE("unlock_02");
    ItemUse("item_key_04");
    TextShow("ロッカーの鍵使用");
}

void Stage::TakeOrigami() {
    // Arms the ghost's first talk, which waits for exactly 1 and raises the counter to the 2 that
    // folding needs.
    eventOrigami = 1;
    Hide(st08_origami);
    Exchange({}, "st08_get_origami", "item_origami_01", "ロッカーの折り紙（初回）");
}

void Stage::FoldOrigami() {
    Checkpoint("st08_get_charm03a");
    ItemUse("item_origami_01");
    UpscreenClose();
    TalkShow("お守り作成（折り紙タップ）");
}

// The charm stays in the player's hands here. It is spent in CreateCharm03, so a wrong word leaves
// it available for another try at the case.
void Stage::OpenCase() {
    if (Fire(eventCase, 0))
        Checkpoint("st08_use_charm03a");
    EventMode(true);
    UpscreenShow("St08_Input_02", Situation::Upscreen);
    Show(st08_input_02->Object());
}

Routine Stage::St08_Input_Faild_02() {
    co_await NextFrame();
    // Ends the event mode that OpenCase began, before the desk view returns.
    EventMode(false);
    Hide(st08_input_02->Object());
    ReopenView("Sc04_Desk");
    TextShow("その他の入力");
}

Routine Stage::St08_Input_Clear_02() {
    // The word is read once, before the keyboard is hidden, and kept across the waits below.
    // "さようなら" gives ending 1 and St08_Letter_03; whatever else the keyboard accepts gives ending 2
    // and St08_Letter_04.
    const bool farewell = st08_input_02->GetKeyboardInput() == "さようなら";
    endingMode = farewell ? 1 : 2;
    eventLetter = 1;
    // At 2 the ghost takes the finished charm, the case changes its text and the origami can no
    // longer be folded.
    eventWord = 2;
    Hide(st08_input_02->Object());
    UpscreenClose();
    EventMode(true);
    co_await Cover();
    co_await Seconds(1);
    co_await Uncover();
    ReopenView(farewell ? "St08_Letter_03" : "St08_Letter_04");
    co_await EventFor(2);
    TextShow(farewell ? "「さようなら」入力" : "「たからもの」入力");
}

// Spends the folded charm and gives item_charm_03, the item that the ghost's first row asks for.
Routine Stage::CreateCharm03() {
    Checkpoint("st08_get_charm03");
    co_await Refold("item_charm_03a", "St08_OpenCharm_03", "item_charm_03");
    TextShow("新しいお守り完成");
}

Routine Stage::ClearEvent02() {
    BlockScreen();
    HideBars();
    FadeOutMusic("stage");
    // The girl is put in place under the cover, so she is already standing there when the picture
    // returns.
    co_await Cover();
    // She has given him the charm, and stands before him for the last talk.
    Show(OnScreen("Sc00_Girl", 7));
    FadeInMusic("bgs");
    co_await Seconds(2);
    co_await Uncover();
    co_await Seconds(1);
    Footer().Show();
    TalkShow(endingMode == 1 ? "st8クリア01" : "st8クリア02");
}
