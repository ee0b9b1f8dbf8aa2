/*
 * Drives a long chain of errands in which each counter opens the next. The brother's talk, two
 * traces at the shop and the ghost at the river lead to the cat; the brother's money and the piggy
 * bank then pay for the can that lures it away. Handlers arm a counter and open a text, TapEvents
 * answers cues raised by the dialogue, and FollowUps pays out the armed step. Figures are moved by
 * hiding one picture and showing another, so each move has to keep both in step.
 */
#include "game/Scripts/YorunStage04.h"

#include "engine/graphics/SpriteRenderer.h"

using Stage = YorunStage04;

void Stage::Load(Fields& fields) {
    YorunStage::Load(fields);
    fields.Required("st04_input_01", st04_input_01);
    fields.Required("st04_input_target_01", st04_input_target_01);
    fields.Required("st04_foot", st04_foot);
    fields.Required("st04_grass", st04_grass);
    fields.Required("st04_cat_01", st04_cat_01);
    fields.Required("st04_gomi_01", st04_gomi_01);
    fields.Required("st04_kira_01", st04_kira_01);
    fields.Required("st04_stick", st04_stick);
    fields.Required("st04_cord", st04_cord);
    fields.Required("st04_use_stick", st04_use_stick);
    fields.Required("st04_use_stick_02", st04_use_stick_02);
    fields.Required("brotherCleared", brotherCleared);
}

void Stage::WirePuzzles() {
    Wire(*st04_input_01, &Stage::St04_Input_01, &Stage::St04_Input_Reset_01, &Stage::St04_Input_Clear_01,
         &Stage::St04_Input_Faild_01);
    // The reset button goes before the delayed check starts, so the entry cannot be cleared while
    // the check is pending.
    st04_input_01->tenkeyEnter->onRelease.Subscribe(this, [this] {
        PlaySE("input_02");
        Hide(st04_input_01->tenkeyReset->Object());
        StartRoutine(TenekyCheckInvoke(st04_input_01));
    });
}

// The order of the brother's rows matters: items offered to him come first, then the first
// meeting, then news of the cat, then his ordinary talk. The Once row moves eventCat from 1 to 2,
// FollowUps makes it 3 when it hands over his money, and 3 is what lets the piggy bank be taken.
TapTable Stage::Taps() {
    const Action tie = Turn({"item_stick_01", "item_cord_01"}, "", "item_stick_02", "紐＋木の棒");
    return {
        {"Sc00_Ghost_02", Selected("item_fruits_01"), Do(&Stage::ClearEvent)},
        {"Sc00_Ghost_02", Otherwise, Talk("st4幽霊")},
        {"Sc01_Brother_01", Selected("item_gomi_01"), Do(&Stage::ReturnGoods)},
        {"Sc01_Brother_01", Selected("item_can_01"), Talk("猫缶使用（弟）")},
        {"Sc01_Brother_01", Is(eventBrother, 0), Do(&Stage::MeetBrother)},
        {"Sc01_Brother_01", Once(eventCat, 1), Do(&Stage::TellOfCat)},
        {"Sc01_Brother_01", Is(eventCat, 3), Talk("弟（金入手後）")},
        {"Sc01_Brother_01", Otherwise, Talk("弟")},
        {"Sc01_Shopper_01", Is(eventShop, 0), Talk("st4店番")},
        {"Sc01_Shopper_01", Otherwise, Talk("店番2")},
        {"Sc01_Door", [this] { return st04_foot->IsActive() || st04_grass->IsActive(); }, Say("商店入り口（足あと）")},
        {"Sc01_Door", Otherwise, Say("商店入り口")},
        {"St04_Foot", Always, Do(&Stage::Examine, st04_foot, "商店入り口（足跡タップ）")},
        {"St04_Grass", Always, Do(&Stage::Examine, st04_grass, "商店入り口（植物タップ）")},
        {"Sc04_Box_01", Is(eventCat, 3), Take(InView("Sc04_Box", 0), "", "item_box_02", "item_貯金箱")},
        {"Sc04_Box_01", Otherwise, Say("貯金箱")},
        {"Up_Item_Box_02", Always, Zoom("St04_Input_01", "貯金箱ロック")},
        {"Sc01_Can", Selected("item_coins_02"), Do(&Stage::BuyCan)},
        {"Sc01_Can", Selected("item_coins_01"), Say("弟のおこづかい使用")},
        {"Sc01_Can", Otherwise, Say("商品棚（猫缶）タップ")},
        {"Up_Item_Can_01", Always, Say("item_猫缶タップ")},
        {"Sc05_Ghost_01", Selected("item_can_01"), Do(&Stage::OpenCan)},
        {"Sc05_Ghost_01", Otherwise, Talk("幽霊（河原）")},
        {"Sc05_Pipe", [this] { return st04_cat_01->IsActive(); }, Say("土管（猫）")},
        {"Sc05_Pipe", [this] { return st04_gomi_01->IsActive(); }, Say("土管（猫のあと）")},
        {"Sc05_Pipe", Otherwise, Say("土管")},
        {"St04_Cats_01", Selected("item_can_01"), Say("猫缶（閉）使用")},
        {"St04_Cats_01", Selected("item_can_02"), Do(&Stage::CatEvent)},
        {"St04_Cats_01", Otherwise, Say("土管猫タップ")},
        {"Sc05_Rindou", [this] { return st04_stick->IsActive(); }, Say("リンドウ（枝）")},
        {"Sc05_Rindou", Otherwise, Say("リンドウ")},
        {"St04_Stick", Always, Take(st04_stick, "st04_get_stick_01", "item_stick_01", "item_木の棒")},
        {"Sc01_Vending", [this] { return st04_cord->IsActive(); }, Say("自販機（ひも）")},
        {"Sc01_Vending", Otherwise, Say("自販機")},
        {"Sc01_Up_Vending", Both(Is(eventVending, 0), Selected("item_stick_01")), Do(&Stage::FishForCord)},
        {"Sc01_Up_Vending", Is(eventVending, 0), Say("自販機の下タップ")},
        {"Up_Item_Stick_01", Selected("item_cord_01"), tie},
        {"Up_Item_Cord_01", Selected("item_stick_01"), tie},
        {"St04_Gomi_01", Selected("item_stick_01"), Say("土管奥（木の棒使用）")},
        {"St04_Gomi_01", Selected("item_stick_02"), Do(&Stage::FishForGoods)},
        {"St04_Gomi_01", Otherwise, Say("土管奥タップ")},
        {"", Always, Do(&Stage::ScreenFadeMove, 3, 0.6F)},
    };
}

TapTable Stage::TapEvents() {
    return {
        {"brother_in", Always, Do(&Stage::BrotherArrives)},
        {"brother_out", Always, Do(&Stage::BrotherLeaves)},
        {"girl", Always, Do(&Stage::GirlTurnsBack)},
        {"fadeWait", Always, [this] { StartRoutine(TextFadeWait(2)); }},
        // His hands fade before her eyes, as she says, and he is paler from here on.
        {"fray", Always,
         [this] {
             CrossFade(OnScreen("Sc00_Ghost", 1), OnScreen("Sc00_Ghost", 3));
             StartRoutine(TextWait(FIGURE_FADE, false));
         }},
        {"getGomi", Always, Do(&Stage::GetGoods)},
        {"getApple", Always, Receive("st04_get_fruits", "item_fruits_01")},
    };
}

// Each block waits for one armed value and steps past it, so it pays out once. Several of them
// also unlock the item bar that their handler locked before the text.
void Stage::FollowUps() {
    // The trace goes before the count is looked at, so the second one is already hidden when the
    // ghost moves to the river. Clearing the reference keeps later calls from hiding it again.
    if (examined) {
        Hide(examined);
        examined = {};
    }
    if (Fire(eventBrother, 1))
        UnlockItemBar();
    if (Fire(eventCheck, 2))
        GhostGoesToRiver();
    if (Fire(eventCat, 2)) {
        UnlockItemBar();
        Exchange({}, "st04_get_coins_01", "item_coins_01", "item_弟のおこづかい");
    }
    if (Fire(unlockBox, 1)) {
        UnlockItemBar();
        Exchange({"item_coins_01", "item_box_02"}, "st04_get_coins_02", "item_coins_02", "item_二人分のおこづかい");
    }
    if (Fire(eventVending, 1)) {
        UnlockItemBar();
        Hide(st04_use_stick);
        Exchange({}, "st04_get_cord", "item_cord_01", "item_紐");
    }
    if (Fire(eventShop, 1))
        StartRoutine(BackHome());
    ClearChain();
}

void Stage::ScreenEvent(int nowScreen) {
    // On the first visit after both traces, eventCheck goes from 3 to 4. The cat appears only
    // here, so the pipe has no cat to find earlier.
    if (nowScreen == 5 && Fire(eventCheck, 3)) {
        Checkpoint("st04_check_ghost");
        eventCat = 1;
        Show(st04_cat_01);
        TalkShow("幽霊（河原・初回）");
    }
    // The counter is only read here; MeetBrother sets it to 1 after the pause.
    if (nowScreen == 1 && eventBrother == 0)
        StartRoutine(BrotherEvent());
}

// The text is held for as long as the figures fade, so the dialogue does not run ahead of his
// entrance.
void Stage::BrotherArrives() {
    CrossFade(OnScreen("Sc00_Girl", 5), OnScreen("Sc00_Girl", 1));
    FadeIn(OnScreen("Sc00_Brother", 0));
    StartRoutine(TextWait(FIGURE_FADE, false));
}

void Stage::BrotherLeaves() {
    // He is seen to wipe his face and go while the line tells it, not gone before it begins.
    FadeTo(OnScreen("Sc00_Brother", 0), 0, 2 * FIGURE_FADE);
}

void Stage::GirlTurnsBack() {
    CrossFade(OnScreen("Sc00_Girl", 1), OnScreen("Sc00_Girl", 0));
    StartRoutine(TextWait(FIGURE_FADE, true));
}

void Stage::BeginPlay() {
    Hide(OnScreen("Sc00_Girl", 0));
    Hide(OnScreen("Sc00_Girl", 1));
    Hide(OnScreen("Sc00_Girl", 5));
    Hide(OnScreen("Sc00_Ghost", 2));
    Show(OnScreen("Sc00_Ghost", 1));
}

Routine Stage::BrotherEvent() {
    co_await EventFor(1.5F);
    MeetBrother();
}

void Stage::MeetBrother() {
    Checkpoint("st04_check_brother");
    eventBrother = 1;
    LockItemBar();
    TalkShow("弟（初回）");
}

// Counts the trace but leaves it drawn, since FollowUps hides it. The first trace makes eventCheck
// 1 and the second 2, in either order, and 2 sends the ghost to the river.
void Stage::Examine(Ref<SceneObject> trace, std::string textID) {
    ++eventCheck;
    examined = trace;
    TextShow(textID);
}

// His picture at home and the one at the river change together, so he is not seen in both places.
void Stage::GhostGoesToRiver() {
    UnlockItemBar();
    Hide(OnScreen("Sc00_Ghost", 1));
    Show(OnScreen("Sc05_Ghost", 0));
    ReopenView("TextUp", Situation::Item);
    TextShow("痕跡チェック終了");
}

// eventCat is already 2 when this runs, moved by the Once row in Taps, so closing the talk is
// enough to bring the money.
void Stage::TellOfCat() {
    LockItemBar();
    TalkShow("弟（猫確認後）");
}

void Stage::St04_Input_01(int num) {
    // DIAL_ROTATION is negative, so 0 adds 36 degrees and any other number takes 36 away. Right,
    // right, left gives -36 - 36 + 36 = -36, one notch to the right. Ten notches one way make a
    // full turn.
    st04_input_target_01->rotation.z += num == 0 ? -DIAL_ROTATION : DIAL_ROTATION;
    PlaySE("input_02");
    st04_input_01->OnTenkeyInput(num);
}

void Stage::St04_Input_Clear_01() {
    // Arms the exchange in FollowUps, where the brother's money and the piggy bank become one sum.
    unlockBox = 1;
    BoxOpens(*st04_input_01, "貯金箱ロック成功");
}

void Stage::St04_Input_Faild_01() {
    // The dial's picture is separate from the lock and turns only by this rotation, so it must be
    // set back by hand here and in the reset.
    st04_input_target_01->rotation = Vec3(0);
    Refuse(*st04_input_01, "レンジ入力失敗");
}

void Stage::St04_Input_Reset_01() {
    st04_input_target_01->rotation = Vec3(0);
    ResetPuzzle(*st04_input_01);
}

void Stage::BuyCan() {
    Hide(InView("Sc01_Can", 0));
    Exchange({"item_coins_02"}, "st04_get_can_01", "item_can_01", "二人のおこづかい使用");
}

// The cat's row starts CatEvent only for item_can_02, so the closed can has to pass through the
// ghost's hands first.
void Stage::OpenCan() {
    ItemUse("item_can_01");
    PickUp("item_can_02", "猫缶使用（幽霊）");
}

Routine Stage::CatEvent() {
    Checkpoint("st04_use_can_02");
    // The can is used up before the wait, so it cannot be offered a second time.
    ItemUse("item_can_02");
    EventMode(true);
    co_await Seconds(1.5);
    UpscreenClose();
    PlaySE("cat_01");
    // Cat and goods change places in one step, and the rows for the pipe choose their text by
    // which of them is active.
    Hide(st04_cat_01);
    Show(st04_gomi_01);
    PlayClip(st04_kira_01, "kira_02");
    CrossFade(OnScreen("Sc05_Ghost", 0), OnScreen("Sc05_Ghost", 1));
    co_await EventFor(FIGURE_FADE);
    // Switched off only after the fade has run its time; earlier, the old figure would vanish in
    // the middle of it.
    Hide(OnScreen("Sc05_Ghost", 0));
    TalkShow("猫缶（開）使用");
}

// The stick is not used up, because it is still needed to be tied to the cord. Setting
// eventVending to 1 closes this row of Taps, so the cord is fished for once.
void Stage::FishForCord() {
    eventVending = 1;
    LockItemBar();
    Hide(st04_cord);
    Show(st04_use_stick);
    TextShow("自販機の下（木の棒使用）");
}

// Needs no counter: the goods are handed over by GetGoods when the dialogue raises getGomi. Until
// then the long stick is drawn in their place.
void Stage::FishForGoods() {
    Show(st04_use_stick_02);
    Hide(st04_gomi_01);
    ItemUse("item_stick_02");
    LockItemBar();
    TextShow("土管奥（長い木の棒使用）");
}

void Stage::GetGoods() {
    Hide(st04_use_stick_02);
    HandOver("st04_get_gomi", "item_gomi_01");
}

void Stage::ReturnGoods() {
    ItemUse("item_gomi_01");
    OnScreen("Sc01_Brother", 0).Get<SpriteRenderer>().sprite = brotherCleared;
    // Arms the way home in FollowUps and also switches the shopkeeper to the second talk, whose
    // row applies once this is no longer 0.
    eventShop = 1;
    LockItemBar();
    TalkShow("店員（盗まれた商品使用）");
}

// The screen changes between Cover and Uncover, so the jump itself is not seen. Event mode spans
// the whole move and ends before the closing talk.
Routine Stage::BackHome() {
    EventMode(true);
    co_await Cover();
    ScreenMove(3);
    co_await Seconds(1);
    co_await Uncover();
    EventMode(false);
    // The ghost is put back in his place at home, with the paler river picture hidden, before the
    // talk begins.
    Show(OnScreen("Sc00_Ghost", 1));
    Hide(OnScreen("Sc05_Ghost", 1));
    Hide(OnScreen("Sc01_Brother", 0));
    TalkShow("リビング移動");
}
