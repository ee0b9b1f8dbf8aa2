/*
 * Runs the evening at home as a chain of small counters. Load binds the scene's objects,
 * WirePuzzles connects the post box's lock and the microwave's panel, and the rows of Taps pick a
 * handler by what was tapped, the selected item and the counters. Handlers swap scene objects and
 * open a text; FollowUps then acts on what a handler has armed. The dinner depends on its order:
 * memo and udon leave the table, both dishes are set, and both are eaten before the ohagi can be
 * taken to the ghost.
 */
#include "game/Scripts/YorunStage02.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Button.h"

using Stage = YorunStage02;

void Stage::Load(Fields& fields) {
    YorunStage::Load(fields);
    fields.Required("st02_postLock", st02_postLock);
    fields.Required("st02_key_01", st02_key_01);
    fields.Required("st02_udon", st02_udon);
    fields.Required("st02_udon_screen", st02_udon_screen);
    fields.Required("st02_salad_screen", st02_salad_screen);
    fields.Required("st02_ohagi_screen", st02_ohagi_screen);
    fields.Optional("st02_chop_screen", st02_chop_screen);
    fields.Required("st02_memo_01", st02_memo_01);
    fields.Required("st02_salad", st02_salad);
    fields.Required("st02_use_food_01", st02_use_food_01);
    fields.Required("st02_get_food_04", st02_get_food_04);
    fields.Required("st02_microwaveLock", st02_microwaveLock);
    fields.Required("st02_set_food", st02_set_food);
    fields.Required("st02_eat_udon", st02_eat_udon);
    fields.Required("st02_eat_salad", st02_eat_salad);
    fields.Required("st02_eating_udon", st02_eating_udon);
    fields.Required("st02_eating_salad", st02_eating_salad);
    fields.Required("st02_ohagi", st02_ohagi);
    fields.Required("st02_input_01", st02_input_01);
    fields.Required("st02_input_02", st02_input_02);
}

// The post box goes through the shared Wire, but the panel is connected by hand because its start
// button must not check at once: it goes to St02_InputCheck, which waits first.
void Stage::WirePuzzles() {
    Wire(*st02_input_01, &Stage::St02_Input_01, &Stage::St02_Input_Reset_01, &Stage::St02_Input_Clear_01,
         &Stage::St02_Input_Faild_01);
    // The panel makes its own sounds.
    st02_input_02->SubscribeInput(this, [this](int num) { st02_input_02->OnTenkeyInput(num); });
    st02_input_02->gimmicEnter->onRelease.Subscribe(this, &Stage::St02_InputCheck);
    st02_input_02->gimmicReset->onRelease.Subscribe(this, [this] { st02_input_02->OnTenkeyReset(); });
    st02_input_02->gimmicClear.Subscribe(this, Do(&Stage::St02_Input_Clear_02));
    st02_input_02->gimmicFaild.Subscribe(this, &Stage::St02_Input_Faild_02);
}

// Several rows share a tap name and differ by condition, so the specific ones stand before
// Otherwise. Put first, an Otherwise row would hide the key at the door or the ohagi at the ghost.
TapTable Stage::Taps() {
    const Condition laid = [this] { return eventFood01 >= LAID; };
    return {
        {"Sc03_Door", Always, Say("子ども部屋（晩ごはん前）")},
        {"Sc00_Ghost_02", Selected("item_food_03"), Do(&Stage::ClearEvent)},
        {"Sc00_Ghost_02", Otherwise, Talk("st2幽霊")},
        {"St02_Input_01", Always, Say("郵便受けロック")},
        {"St02_Key_01", Always, Take(st02_key_01, "st02_get_key", "item_key_02", "item_家の鍵")},
        {"Sc02_Up_DoorLock_01", Selected("item_key_02"), Do(&Stage::UnlockDoor)},
        {"Sc02_Up_DoorLock_01", Otherwise, Do(&Stage::RattleDoor)},
        {"St02_Table", Is(eventTable01, 0), Do(&Stage::FirstLookAtTable)},
        {"St02_Table", [this] { return eventFood01 != OVER; }, Say("食卓拡大（二回目以降）")},
        {"St02_Memo", Always, Do(&Stage::TakeMemo)},
        {"St02_Udon", Always, Do(&Stage::TakeUdon)},
        {"St02_MemoHint", Always, Say("item_メモ拡大")},
        {"St02_Use_Food_01", Selected("item_food_01"), Do(&Stage::PutUdonIn)},
        {"St02_Input_02", Always, Do(&Stage::LookAtPanel)},
        {"St02_Get_Food_04", Always, Take(st02_get_food_04, "st02_get_udon", "item_food_04", "item_焼きうどん（温）")},
        {"St02_Salad", Always, Take(st02_salad, "st02_get_salada", "item_food_02", "item_サラダ")},
        {"St02_Set_Food", Selected("item_food_04"),
         Do(&Stage::SetDish, "item_food_04", st02_eat_udon, st02_udon_screen)},
        {"St02_Set_Food", Selected("item_food_02"),
         Do(&Stage::SetDish, "item_food_02", st02_eat_salad, st02_salad_screen)},
        {"St02_Set_Food", Selected("item_food_01"), Say("item_冷えた焼きうどん")},
        // The dishes' place shows once the memo is taken too; until then the bare mat tells her so.
        {"St02_Placemat",
         [this] {
             return st02_memo_01->IsActive() && (CheckItemSelect("item_food_04") || CheckItemSelect("item_food_02"));
         },
         Say("食卓（メモが先）")},
        {"St02_Eat_Udon", laid, Do(&Stage::Bite, st02_eating_udon, st02_udon_screen)},
        {"St02_Eat_Salad", laid, Do(&Stage::Bite, st02_eating_salad, st02_salad_screen)},
        {"St02_Ohagi", Always, Do(&Stage::TakeOhagi)},
    };
}

TapTable Stage::TapEvents() {
    // As in stage 1, whose key the scene also holds. This stage's own dialogue has no use for it.
    return {{"getKey", Always, Receive("st01_get_key", "item_key_01")}};
}

// Each Fire acts at one value of its counter and steps it on, so a later call passes over it.
// UnlockDoor leaves eventDoor01 at 2; this makes it 3 and travels once.
void Stage::FollowUps() {
    if (Fire(eventDoor01, 2))
        Travel(3, "move_02");
    // The step from 2 to 3 is the sitting down that EATEN counts on: 3 plus two finished dishes is
    // 5. Without it the last bite would reach only 4 and dinner would not end.
    if (Fire(eventFood01, LAID)) // Nobody leaves the table before the plates are empty.
        Hide(UIManager::instance->upClose->Object());
    ClearChain();
}

// The screen is tested before Fire, since Fire uses up the step from 0 to 1 and must not do so on
// another screen.
void Stage::ScreenEvent(int nowScreen) {
    if (nowScreen == 2 && Fire(eventDoor01, 0)) {
        Checkpoint("st02_move_house");
        TalkShow("自宅移動（初回）");
    }
}

Routine Stage::IntroPause() {
    PlaySE("bell_01");
    FadeIn(OnScreen("Sc00_Ghost", 1));
    co_await Seconds(2);
}

void Stage::BeginPlay() {
    Hide(OnScreen("Sc00_Girl", 0));
    Hide(OnScreen("Sc00_Ghost", 0));
    Show(OnScreen("Sc00_Ghost", 1));
}

void Stage::UnlockDoor() {
    Checkpoint("st02_use_key");
    PlaySE("unlock_02");
    ItemUse("item_key_02");
    UpscreenClose();
    TalkShow("家の鍵使用");
    Hide(OnScreen("Sc02_DoorLock_01", 0));
    Show(OnScreen("Sc02_Door_01", 0));
    // Only arms the journey. FollowUps makes it, so that the talk comes before the change of
    // screen.
    eventDoor01 = 2;
}

void Stage::RattleDoor() {
    PlaySE("lock_01");
    TextShow("玄関扉");
}

void Stage::FirstLookAtTable() {
    eventTable01 = 1;
    TextShow("食卓拡大（初回）");
}

void Stage::TakeMemo() {
    Checkpoint("st02_get_memo");
    // Must be hidden before PickUpFromTable, which looks at whether the memo and the udon are
    // still active.
    Hide(st02_memo_01);
    PickUpFromTable("item_memo_01", "メモ初回");
}

void Stage::TakeUdon() {
    Hide(st02_udon);
    Hide(st02_udon_screen);
    PickUpFromTable("item_food_01", "item_冷えた焼きうどん");
}

void Stage::PickUpFromTable(const std::string& itemName, const std::string& textID) {
    ItemGet(itemName, true);
    ReopenView("St02_Table", Situation::NoSound);
    UpscreenShow(itemName, Situation::Item);
    TextShow(textID);
    // The place for the dishes opens with whichever of the two is taken second. With the memo gone
    // and the udon still there nothing happens; taking the udon then finds both inactive.
    if (!st02_memo_01->IsActive() && !st02_udon->IsActive())
        Show(st02_set_food);
}

// The spot that takes the udon is also its picture: enabling the renderer draws it, and ending its
// taps keeps it from being filled again.
void Stage::PutUdonIn() {
    PlaySE("put_01");
    ItemUse("item_food_01");
    st02_use_food_01->Get<SpriteRenderer>().SetEnabled(true);
    SetTappable(st02_use_food_01, false);
    Show(st02_microwaveLock);
}

void Stage::LookAtPanel() {
    Sc03_Microwave_Open(false, false);
    TextClose();
}

Routine Stage::St02_Input_Clear_01() {
    return Unlock(*st02_input_01, st02_postLock, InView("Sc02_Post_Open", 1), "Sc02_Post", "郵便受けロック解錠");
}

void Stage::St02_InputCheck() {
    PlaySE("input_03");
    // A check still waiting from an earlier press is dropped, so two quick presses give one check,
    // a second after the last.
    inputInvokeCheck.Stop();
    if (!st02_input_02->isClear) // A solved panel would not answer, and event mode would never end.
        inputInvokeCheck = StartRoutine(MicrowaveCheckInvoke());
}

Routine Stage::MicrowaveCheckInvoke() {
    EventMode(true);
    co_await Seconds(1);
    // The answer comes back through gimmicClear or gimmicFaild, to the handlers set in
    // WirePuzzles.
    st02_input_02->OnTenkeyCheck();
}

Routine Stage::St02_Input_Clear_02() {
    ItemUse("item_memo_01");
    ReopenView("Sc03_Microwave");
    Hide(st02_microwaveLock);
    // The opened microwave takes no taps for the three seconds of warming. The matching call at
    // the end gives them back, so any new way out of this routine has to do so too.
    SetTappable(InView("Sc03_Microwave_Open", 1), false);
    PlaySE("microwave_01");
    co_await Seconds(2);
    PlaySE("microwave_02");
    co_await Seconds(1);
    BackToView();
    Hide(st02_use_food_01);
    Show(st02_get_food_04);
    SetTappable(InView("Sc03_Microwave_Open", 1), true);
    TextShow("レンジ入力成功");
}

void Stage::St02_Input_Faild_02() {
    st02_input_02->OnTenkeyReset();
    Refuse(*st02_input_02, "レンジ入力失敗");
}

// Using up the item lets each dish count once. The first makes eventFood01 1 and EatStart returns;
// the second makes it 2, which is LAID.
void Stage::SetDish(std::string itemName, Ref<SceneObject> dish, Ref<SceneObject> dishOnScreen) {
    PlaySE("put_01");
    ItemUse(itemName);
    Show(dish);
    Show(dishOnScreen);
    ++eventFood01;
    EatStart();
}

void Stage::EatStart() {
    if (eventFood01 != LAID)
        return;
    Hide(st02_set_food);
    // The header stays away for the whole meal, until Bite shows it again after the last dish.
    Hide(UIManager::instance->header);
    TextShow("夕飯準備完了");
}

// One piece of a dish is active at a time, and a tap swaps it for the next in the list. With three
// pieces, two taps move from the first to the third, and the third tap empties the plate and
// counts the dish.
void Stage::Bite(ObjectList bites, Ref<SceneObject> dishOnScreen) {
    const auto left = std::ranges::find_if(bites, [](const Ref<SceneObject>& bite) { return bite->IsActive(); });
    // No active piece means this dish is already finished, so a further tap must not count it
    // again.
    if (left == bites.end())
        return;
    Hide(*left);
    if (left + 1 != bites.end()) {
        Show(left[1]);
        return;
    }
    Hide(dishOnScreen);
    // After sitting down the counter is 3. The first empty plate makes it 4 and returns; the
    // second makes it 5 and ends the meal, whichever dish that is.
    if (++eventFood01 != EATEN)
        return;
    // OVER also ends the table's remark, whose row in Taps holds for every other value.
    eventFood01 = OVER;
    Hide(st02_eat_udon);
    Hide(st02_eat_salad);
    Show(UIManager::instance->header);
    SetTappable(st02_ohagi, true);
    TextShow("夕飯終了");
}

void Stage::TakeOhagi() {
    Checkpoint("st02_get_ohagi");
    Hide(st02_ohagi);
    Hide(st02_ohagi_screen);
    PickUp("item_food_03", "item_おはぎ");
}
