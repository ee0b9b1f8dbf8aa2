/*
 * Runs stage 6 as a chain in which each action sets a counter that opens the next tap row. The
 * bicycle needs its key and then its dials before it carries the girl to screen 7, where the
 * gossip makes the box appear. The box holds a diary with a photograph beneath it, and showing
 * that to the ghost changes what stands on Sc06. The ending hangs on a change of screen and not on
 * a tap: entering screen 8 starts it.
 */
#include "game/Scripts/YorunStage06.h"

using Stage = YorunStage06;

void Stage::Load(Fields& fields) {
    YorunStage::Load(fields);
    fields.Required("st06_key", st06_key);
    fields.Required("st06_use_key", st06_use_key);
    fields.Required("st06_box", st06_box);
    fields.Required("st06_box_lock", st06_box_lock);
    fields.Required("st06_boxOpen", st06_boxOpen);
    fields.Required("st06_diary", st06_diary);
    fields.Required("st06_photo", st06_photo);
    fields.Required("st06_input_01", st06_input_01);
    fields.Required("st06_input_02", st06_input_02);
}

void Stage::WirePuzzles() {
    Wire(*st06_input_01, &Stage::St06_Input_01, &Stage::St06_Input_Reset_01, &Stage::St06_Input_Clear_01,
         &Stage::St06_Input_Faild_01);
    Wire(*st06_input_02, &Stage::St06_Input_02, &Stage::St06_Input_Reset_02, &Stage::St06_Input_Clear_02,
         &Stage::St06_Input_Faild_02);
}

// The boy's rows narrow from the top: while eventBox is 0, having been to the station outranks
// having taken the key, and the plain talk comes last. The key test is a lambda so that it is read
// at the tap and not while the table is built.
TapTable Stage::Taps() {
    const Condition withPhoto = Selected("item_photo_03");
    return {
        {"Sc00_Ghost_04", withPhoto, Do(&Stage::ShowPhoto)},
        {"Sc00_Ghost_04", Is(eventPhoto, 1), Talk("幽霊（写真後）")},
        {"Sc00_Ghost_04", Otherwise, Talk("幽霊")},
        {"St06_Key", Always, Take(st06_key, "st06_get_key", "item_key_03", "item_自転車の鍵")},
        {"Sc02_Bicycle", Is(eventBicycle, 1), Do(&Stage::Travel, 7, "move_03")},
        {"Sc02_Bicycle", Otherwise, Zoom("St06_Bicycle_Lock", "自転車")},
        {"St06_Lock", Is(lockBicycle, 1), Zoom("St06_Input_01", "自転車ロック拡大")},
        {"St06_Lock", Selected("item_key_03"), Do(&Stage::UseKey)},
        {"St06_Lock", Otherwise, Say("自転車ロックタップ")},
        {"Sc07_Woman", Once(eventBox, 0), Do(&Stage::OverhearGossip)},
        {"Sc07_Woman", withPhoto, Talk("写真使用（井戸端会議）")},
        {"Sc07_Woman", Otherwise, Talk("井戸端会議")},
        // He tells where the key is until she has found it, and sees her off until she has been to the station.
        {"Sc03_Brother", Both(Is(eventBox, 0), Is(eventStation, 1)), Talk("st6弟（駅のあと）")},
        {"Sc03_Brother", Both(Is(eventBox, 0), [this] { return !st06_key->IsActive(); }), Talk("st6弟（鍵のあと）")},
        {"Sc03_Brother", Is(eventBox, 0), Talk("st6弟")},
        {"Sc03_Brother", Once(eventBox, 1), Do(&Stage::TalkOfBox)},
        {"Sc03_Brother", withPhoto, Talk("写真使用（弟）")},
        {"Sc03_Brother", Otherwise, Talk("弟（箱出現後）")},
        {"St06_LockBox", Once(eventBox, 1), Do(&Stage::TalkOfBox)},
        {"St06_LockBox", Is(eventBox, 2), Zoom("St06_Box", "宝箱")},
        {"St06_Input_02", Always, Say("宝箱ロック")},
        {"St06_Box_Close", Always, Do(&Stage::St06_Box_Open, true, true)},
        {"St06_Box_Open", Always, Do(&Stage::St06_Box_Open, true, true)},
        {"St06_Diary", Always, Do(&Stage::TakeDiary)},
        {"St06_DiaryOpen", Always, Do(&Stage::ReadDiary)},
        {"St06_Photo", Always, Take(st06_photo, "st06_get_photo", "item_photo_03", "item_写真")},
    };
}

TapTable Stage::TapEvents() {
    return {
        {"mother02", Always, Do(&Stage::MotherTurns)},
        // Startled, she smiles it away as she says that it is nothing.
        {"mother_smiles", Always,
         [this] {
             // Picture 1 is where MotherTurns left her, so mother02 has to come before this event.
             CrossFade(OnScreen("Sc08_Mother", 1), OnScreen("Sc08_Mother", 3));
             StartRoutine(TextWait(FIGURE_FADE, false));
         }},
    };
}

void Stage::FollowUps() {
    St06_Box_Open(false, false);
    ClearChain();
}

void Stage::ScreenEvent(int nowScreen) {
    if (nowScreen == 8) {
        Checkpoint("st06_clear");
        StartRoutine(ClearEvent());
    }
    // The screen is tested first because Fire moves the counter. The other way round, arriving at
    // some other screen would use up the 0, and the first visit to the station would pass without
    // its talk.
    if (nowScreen == 7 && Fire(eventStation, 0))
        TalkShow("駅移動（初回）");
}

void Stage::BeginPlay() {
    Hide(OnScreen("Sc00_Girl", 2));
    Hide(OnScreen("Sc00_Ghost", 2));
    Show(OnScreen("Sc00_Ghost", 3));
}

void Stage::UseKey() {
    Checkpoint("st06_use_key");
    // The lock's row for 1 stands above the one for the key, so the next tap goes straight to the
    // dials.
    lockBicycle = 1;
    PlaySE("unlock_02");
    Show(st06_use_key);
    ItemUse("item_key_03");
    TextShow("自転車の鍵使用");
}

Routine Stage::St06_Input_Clear_01() {
    Checkpoint("st06_check_lock");
    PlaySE("unlock_01");
    // Travel becomes possible here, as the bicycle's row for 1 replaces the zoom on its lock.
    eventBicycle = 1;
    co_await Solved(*st06_input_01);
    UpscreenClose();
    TalkShow("自転車ロック成功");
}

void Stage::OverhearGossip() {
    Checkpoint("st06_check_woman");
    Show(st06_box);
    TalkShow("井戸端会議（初回）");
}

// Both the boy and the box lead here through Once(eventBox, 1). Whichever is tapped first moves
// the counter to 2, so this talk plays once and the box can then be looked at closely.
void Stage::TalkOfBox() {
    Checkpoint("st06_check_box");
    TalkShow("弟（箱出現）");
}

Routine Stage::St06_Input_Clear_02() {
    Checkpoint("st06_check_boxlock");
    // Entry 1 is the closed look, which takes over from the locked box, so the list needs at least
    // two entries.
    co_await Unlock(*st06_input_02, st06_box_lock, st06_boxOpen.at(1), "St06_Box", "宝箱ロック成功");
}

void Stage::TakeDiary() {
    PlaySE("btn_select");
    Hide(st06_diary);
    // The photograph lies under the diary and takes taps only after the diary is gone.
    SetTappable(st06_photo, true);
    ItemGet("item_diary_01", false);
    // The box's view is renewed first and the diary's is then shown over it, so closing the diary
    // leads back to the box without it.
    ReopenView("St06_Box", Situation::NoSound);
    UpscreenShow("St06_HintDiary", Situation::Item);
    TextShow("日記タップ（初回）");
}

void Stage::ReadDiary() {
    PlaySE("btn_select");
    // In place of the shut diary, which would only open it again.
    UpscreenChange("St06_HintDiary", Situation::NoSound);
}

void Stage::ShowPhoto() {
    // Keeps the ghost on his later talk. The photograph's row stands above that one but needs the
    // item in hand, which is spent below.
    eventPhoto = 1;
    Checkpoint("st06_use_photo");
    Hide(OnScreen("Sc06_OmikujiBoard", 0));
    Show(OnScreen("Sc06_Move", 0));
    ItemUse("item_photo_03");
    TalkShow("写真使用（幽霊）");
}

Routine Stage::ClearEvent() {
    // The clear is marked and the screen, item bar and bars are shut off before the three-second
    // wait, so the player cannot wander off while the music fades.
    eventClear = 1;
    BlockScreen();
    LockItemBar();
    HideBars();
    FadeOutMusic("stage");
    co_await Seconds(3);
    Footer().Show();
    TalkShow("お母さん");
}

void Stage::MotherTurns() {
    CrossFade(OnScreen("Sc08_Mother", 0), OnScreen("Sc08_Mother", 1));
    StartRoutine(TextWait(FIGURE_FADE, false));
}

Routine Stage::ClearScenery() {
    // The talk moves her from picture 0 to 1 and then to 3. Hiding all three leaves only picture
    // 2, wherever the talk stopped.
    Hide(OnScreen("Sc08_Mother", 0));
    Hide(OnScreen("Sc08_Mother", 1));
    Hide(OnScreen("Sc08_Mother", 3));
    Show(OnScreen("Sc08_Mother", 2));
    FadeInMusic("bgs");
    co_await Seconds(1);
}
