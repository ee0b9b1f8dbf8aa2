/*
 * Plays the first stage, in which a charm has to be brought to the ghost. A lit candle, made from
 * candle and match, reveals a box at the shrine, and a key handed over in a dialogue opens the way
 * to the pad that unlocks it. The tables lead to the handlers, and `eventGhost_01`,
 * `eventTutorial` and `unlockBox` carry progress from one tap or back press to the next. With the
 * charm selected, a tap on the ghost starts the clear.
 */
#include "game/Scripts/YorunStage01.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"

using Stage = YorunStage01;

// The fields must be filled before the base's GameAwake calls Taps, since the Take rows copy
// `st01_get_candle` and `st01_get_match` into their actions.
void Stage::Load(Fields& fields) {
    YorunStage::Load(fields);
    fields.Required("st01_get_candle", st01_get_candle);
    fields.Required("st01_get_match", st01_get_match);
    fields.Required("st01_boardLock", st01_boardLock);
    fields.Required("st01_hokora", st01_hokora);
    fields.Required("st01_use_candle", st01_use_candle);
    fields.Required("st01_get_box", st01_get_box);
    fields.Required("st01_input_01", st01_input_01);
    fields.Required("st01_input_02", st01_input_02);
    fields.Required("tutorial", tutorial);
    fields.Required("tutorialClose", tutorialClose);
}

// The handlers go in the order input, reset, clear, failure. The last three take no arguments, so
// the compiler would not notice if two were swapped.
void Stage::WirePuzzles() {
    Wire(*st01_input_01, &Stage::St01_Input_01, &Stage::St01_Input_Reset_01, &Stage::St01_Input_Clear_01,
         &Stage::St01_Input_Faild_01);
    Wire(*st01_input_02, &Stage::St01_Input_02, &Stage::St01_Input_Reset_02, &Stage::St01_Input_Clear_02,
         &Stage::St01_Input_Faild_02);
    tutorialClose->onClick.Subscribe(this, &Stage::TutorialClose);
}

TapTable Stage::Taps() {
    // One action for both directions: the match used on the candle's view and the candle used on
    // the match's view spend the same two items.
    const Action light =
        Turn({"item_candle_01a", "item_match_01"}, "st01_get_candle_02", "item_candle_01b", "ロウソク+マッチ");
    return {
        {"Sc00_Ghost_02", Is(eventGhost_01, 0), Do(&Stage::FirstTalk)},
        {"Sc00_Ghost_02", Selected("item_charm_01"), Do(&Stage::ClearEvent)},
        {"Sc00_Ghost_02", Otherwise, Talk("幽霊2回目以降")},
        {"St01_Input_01", Always, Say("小物入れロック")},
        {"St01_Get_Candle", Always, Take(st01_get_candle, "st01_get_candle_01", "item_candle_01a", "item_ロウソク")},
        {"St01_Get_Match", Always, Take(st01_get_match, "st01_get_match", "item_match_01", "item_マッチ")},
        {"Up_Item_Candle_01a", Selected("item_match_01"), light},
        {"Up_Item_Match_01", Selected("item_candle_01a"), light},
        {"St01_Use_Candle", Selected("item_candle_01b"), Do(&Stage::SetCandle)},
        {"St01_Use_Candle", Otherwise, Say("石の祠タップ")},
        {"St01_Get_Box", Always, Do(&Stage::TakeBox)},
        {"Up_Item_Box_01", Selected("item_key_01"), Zoom("St01_Input_02", "小さな鍵使用")},
        {"Up_Item_Box_01", Otherwise, Say("item_小さな木箱_ロック拡大")},
    };
}

TapTable Stage::TapEvents() {
    return {
        {"ghostIn01", Always, Do(&Stage::GhostAppears)},
        {"girl01", Always, Do(&Stage::GirlRecoils)},
        // As she sits down, no longer afraid, he lowers his greeting hand: what follows is that he has lost his name
        // and his way.
        {"girl02", Always,
         [this] {
             // This also starts the only text wait of the event, and the ghost's cross-fade begins
             // right after it and runs alongside.
             GirlSits();
             CrossFade(OnScreen("Sc00_Ghost", 0), OnScreen("Sc00_Ghost", 1));
         }},
        {"getKey", Always, Receive("st01_get_key", "item_key_01")},
        // The light that went to and fro at the foot of the slope comes up to the shrine: her mother, as told.
        {"mother", Always,
         [this] {
             FadeIn(OnScreen("Sc00_Mother", 0));
             StartRoutine(TextWait(FIGURE_FADE, false));
         }},
    };
}

void Stage::FollowUps() {
    ClearChain();
    if (Fire(eventTutorial, 1))
        TutorialShow();
    // Armed when the pad clears and fired by a back press. Fire leaves the flag at 2, so later
    // presses do not give a second charm.
    if (Fire(unlockBox, 1)) {
        UnlockItemBar();
        Exchange({"item_box_01", "item_key_01"}, "st01_get_charm", "item_charm_01", "item_ボロボロのお守り");
    }
}

void Stage::GhostAppears() {
    StartRoutine(TextWait(2, false));
    PlaySE("bell_01");
    FadeIn(OnScreen("Sc00_Ghost", 0));
}

// Leaves entry 4 showing, from which GirlSits goes on, so the dialogue must raise "girl01" before
// "girl02".
void Stage::GirlRecoils() {
    CrossFade(OnScreen("Sc00_Girl", 0), OnScreen("Sc00_Girl", 4), 0);
}

void Stage::GirlSits() {
    StartRoutine(TextWait(FIGURE_FADE, true));
    CrossFade(OnScreen("Sc00_Girl", 4), OnScreen("Sc00_Girl", 5));
}

// Hides every look that the intro's events can leave behind, so the result does not depend on how
// far they got.
void Stage::BeginPlay() {
    Hide(OnScreen("Sc00_Girl", 0));
    Hide(OnScreen("Sc00_Girl", 4));
    Hide(OnScreen("Sc00_Girl", 5));
    Hide(OnScreen("Sc00_Ghost", 0));
    Show(OnScreen("Sc00_Ghost", 1));
}

Routine Stage::StartAnimation() {
    // The base ends by opening the "st1開始" text. Arming the tutorial only afterwards means that
    // the back press on the intro's text finds 0, and the one on this text shows it.
    co_await YorunStage::StartAnimation();
    if (Preferences::Get().GetInt("Tutorial") == 0) {
        eventTutorial = 1;
        Preferences::Get().SetInt("Tutorial", 1);
    }
}

void Stage::FirstTalk() {
    eventGhost_01 = 1;
    // The bar is opened again by HandOver, when the "getKey" event gives the key.
    LockItemBar();
    TalkShow("幽霊初回");
}

void Stage::SetCandle() {
    PlaySE("put_02");
    ItemUse("item_candle_01b");
    // With this spot gone, the candle cannot be placed twice. The box and `st01_hokora` appear
    // together here and leave together in TakeBox.
    Hide(st01_use_candle);
    Show(st01_get_box);
    Show(st01_hokora);
    TextShow("火のついたロウソク使用");
}

// Written out instead of using Take, which hides just one object.
void Stage::TakeBox() {
    Checkpoint("st01_get_box");
    Hide(st01_get_box);
    Hide(st01_hokora);
    PickUp("item_box_01", "item_小さな木箱");
}

Routine Stage::St01_Input_Clear_01() {
    return Unlock(*st01_input_01, st01_boardLock, InView("Sc00_Board_Open", 1), "Sc00_Board", "小物入れ解錠");
}

Routine Stage::St01_Input_02(int num) {
    PlaySE("input_02");
    PlayClip(st01_input_02->Object(), num == 0 ? "st01_key_roll_01" : "st01_key_roll_02");
    // The pad is closed for the half second of the turn, so that a second tap cannot overlap it.
    // The input itself is entered last, once the turn has been seen.
    st01_input_02->TenkeyInteractable(false);
    co_await EventFor(0.5F);
    st01_input_02->TenkeyInteractable(true);
    BlockScreen();
    st01_input_02->OnTenkeyInput(num);
}

void Stage::St01_Input_Clear_02() {
    // The charm is not given yet: this arms FollowUps, which makes the exchange on the back press
    // after the text.
    unlockBox = 1;
    BoxOpens(*st01_input_02, "小さな鍵使用成功");
}

void Stage::St01_Input_Faild_02() {
    Refuse(*st01_input_02, "小さな鍵使用失敗");
}

void Stage::TutorialShow() {
    SetBlockers(true);
    PlaySE(settings->SE_BUTTON_MENUSHOW);
    Show(tutorial);
}

void Stage::TutorialClose() {
    SetBlockers(false);
    // Lifting the blockers also affects an open zoom view, which still needs the main screen
    // blocked behind it.
    if (!upScreen->nowUp.empty())
        BlockScreen();
    PlaySE(settings->SE_BUTTON_MENUCLOSE);
    Hide(tutorial);
}
