/*
 * Moves the stage through two errands that meet in one bottle. The restored photo opens the way
 * on, the plant book points to the gentian, and picking it brings the friends, whose homework
 * earns the empty bottle. Taps chooses handlers by selected item and counter, and FollowUps
 * completes what a handler has armed, such as the gift of the bottle. The bottle must be filled
 * before the gentian goes in, and only the two together satisfy the ghost.
 */
#include "game/Scripts/YorunStage03.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Button.h"

using Stage = YorunStage03;

void Stage::Load(Fields& fields) {
    YorunStage::Load(fields);
    fields.Required("st03_dictionary_page", st03_dictionary_page);
    fields.Required("st03_input_01", st03_input_01);
    fields.Required("st03_input_02", st03_input_02);
    fields.Required("st03_scraps", st03_scraps);
    fields.Required("st03_rindou", st03_rindou);
    fields.Optional("sys_alpha", sys_alpha);
    fields.Required("friendsGiven", friendsGiven);
}

void Stage::WirePuzzles() {
    for (const Ref<SceneObject>& page : st03_dictionary_page->bookPages)
        page->Get<GimmicEventTrigger>().onRelease.Subscribe(this, &Stage::St03_BookNextPage);
    st03_input_01->dragClear.Subscribe(this, Do(&Stage::St03_Input_Clear_01));
    st03_input_01->dragMiss.Subscribe(this, Say("切れ端パズル失敗"));
    Wire(*st03_input_02, &Stage::St03_Input_02, &Stage::St03_Input_Reset_02, &Stage::St03_Input_Clear_02,
         &Stage::St03_Input_Faild_02);
}

TapTable Stage::Taps() {
    // Flower and filled bottle can be joined from the view of either item, so both rows share this
    // action.
    const Action arrange =
        Turn({"item_rindou_01", "item_bottle_02"}, "st03_get_bottle_02", "item_bottle_03", "水入りビン＋リンドウ");
    const auto fill = [this](const char* textID) { return Turn({"item_bottle_01"}, "", "item_bottle_02", textID); };
    return {
        {"Sc00_Ghost_02", Selected("item_bottle_03"), Do(&Stage::ClearEvent)},
        {"Sc00_Ghost_02", Otherwise, Talk("st3幽霊")},
        {"St03_Scraps", Always, Take(st03_scraps, "", "item_scraps_01", "item_なにかの切れ端")},
        {"Sc03_Photo", Always,
         Take(InView("Sc03_Photo", 0), "st03_get_photo_01", "item_photo_01", "item_ちぎれた写真")},
        {"Up_Item_Photo_01", Selected("item_scraps_01"), Do(&Stage::LayOutScraps)},
        {"Up_Item_Scraps_01", Selected("item_photo_01"), Do(&Stage::LayOutScraps)},
        {"Sc04_Dictionary", Always, Do(&Stage::TakeDictionary)},
        {"Up_Item_Dictionary_01", Always, Zoom("St03_Dictionary_Page")},
        {"Sc03_Fridge", Once(eventFridge, 1), Say("冷蔵庫拡大（リンドウ確認後初回のみ）")},
        {"Sc05_Rindou", Once(eventRindou, 0), Say("リンドウ（初回）")},
        {"Sc05_Rindou", Otherwise, Say("リンドウ")},
        {"St03_Rindou", Always, Do(&Stage::TakeRindou)},
        {"Sc01_Friends_01", Once(eventFriends, 0), Do(&Stage::MeetFriends)},
        {"Sc01_Friends_01", Both(Is(eventFriends, 1), Selected("item_homework_01")), Do(&Stage::GiveHomework)},
        {"Sc01_Friends_01", Is(eventFriends, 1), Talk("友達")},
        {"Sc01_Friends_01", Otherwise, Talk("友達（宿題使用後）")},
        {"Sc04_Homework", Is(eventFriends, 1), Zoom("St03_Input_01", "机")},
        {"Sc04_Homework", Otherwise, Say("宿題(前)")},
        {"Sc03_Sink_Water", Selected("item_bottle_01"), fill("空きビン使用（水道）")},
        {"Sc05_River", Selected("item_bottle_01"), fill("空きビン使用（川）")},
        {"Sc05_Up_Step", Selected("item_bottle_01"), fill("空きビン使用（川）")},
        {"Up_Item_Bottle_01", Selected("item_rindou_01"), Say("空きビン＋リンドウ")},
        {"Up_Item_Bottle_02", Selected("item_rindou_01"), arrange},
        {"Up_Item_Rindou_01", Selected("item_bottle_02"), arrange},
    };
}

void Stage::FollowUps() {
    // Runs on every call, whatever the counters say, so scraps dropped wrongly are reset once the
    // remark about the miss is over.
    st03_input_01->DragReset();
    // The result is not needed. Stepping from 1 to 2 is what lets the book's pages turn again.
    Fire(eventDictionary, 1);
    // GiveHomework armed this with 2. It becomes 3, so the bottle is given once and the friends'
    // last row in Taps applies from then on.
    if (Fire(eventFriends, 2)) {
        OnScreen("Sc01_Friends", 0).Get<SpriteRenderer>().sprite = friendsGiven;
        Exchange({}, "st03_get_bottle_01", "item_bottle_01", "item_空きビン");
    }
    ClearChain();
}

// The base decides the buttons first, and the left one on screen 0 is added afterwards. In the
// other order the base could undo it.
void Stage::ScreenMoveButtonCheck(int nowScreen) {
    YorunStage::ScreenMoveButtonCheck(nowScreen);
    if (nowScreen == 0 && eventPhoto == 1)
        Show(UIManager::instance->uiMove->leftButton->Object());
}

void Stage::BeginPlay() {
    Hide(OnScreen("Sc00_Girl", 5));
    Hide(OnScreen("Sc00_Ghost", 2));
    Show(OnScreen("Sc00_Ghost", 1));
}

Routine Stage::ClearScenery() {
    Show(OnScreen("Sc00_Gift", 0));
    co_await Seconds(1);
}

void Stage::LayOutScraps() {
    ReopenView("St03_Photo_Scraps", Situation::Item);
}

Routine Stage::St03_Input_Clear_01() {
    // Stops the dragging before the wait, so the finished picture cannot be pulled apart during
    // it.
    st03_input_01->DragInteractable(false);
    Checkpoint("st03_get_photo_02");
    co_await EventFor(1);
    ItemUse("item_scraps_01");
    ItemUse("item_photo_01");
    eventPhoto = 1;
    // Has to follow the flag, which it reads. Calling it here updates the button on the current
    // screen without waiting for a move.
    ScreenMoveButtonCheck(screen->nowScreen);
    PickUp("item_photo_02", "切れ端パズル完成", Situation::Upscreen);
}

void Stage::TakeDictionary() {
    Checkpoint("st03_get_dictionary");
    Hide(InView("Sc04_Dictionary", 0));
    SetTappable(InView("Sc04_Box", 0), true);
    PickUp("item_dictionary_01", "item_植物図鑑");
}

// Turning is ignored while eventDictionary is 1, as the remark on the gentian is still open.
// Before and after that, the pages turn freely.
void Stage::St03_BookNextPage() {
    constexpr int GENTIAN_PAGE = 3;
    if (eventDictionary == 1)
        return;
    PlaySE("page_01");
    st03_dictionary_page->OnNextPage();
    // The page is compared first, so Fire cannot use up its step on another page. Reaching page 3
    // moves 0 to 1; on later visits the counter is 2 and nothing is said.
    if (st03_dictionary_page->nowPage == GENTIAN_PAGE && Fire(eventDictionary, 0)) {
        Checkpoint("st03_check_dictionary");
        eventFridge = 1;
        TextShow("リンドウのページタップ");
    }
}

void Stage::TakeRindou() {
    Checkpoint("st03_get_rindou");
    Hide(st03_rindou);
    // The friends appear only now, so the homework and the bottle cannot be had before the gentian
    // is picked.
    Show(OnScreen("Sc01_Friends", 0));
    PickUp("item_rindou_01", "item_リンドウ");
}

// Sets no counter, as the Once row in Taps has already moved eventFriends from 0 to 1. That value
// also opens the homework on the desk.
void Stage::MeetFriends() {
    Checkpoint("st03_check_friends");
    TalkShow("友達（初回）");
}

void Stage::St03_Input_Reset_02() {
    ResetPuzzle(*st03_input_02);
    // Comes after ResetPuzzle, so the blank picture is what each cell is left with.
    for (int cell = 0; cell < std::ssize(st03_input_02->changeObjects); ++cell)
        st03_input_02->RendererOf(cell).sprite = sys_alpha;
}

Routine Stage::St03_Input_Clear_02() {
    Checkpoint("st03_get_homework");
    co_await Solved(*st03_input_02);
    // Both pictures of the homework go, the one on the screen and the one in the close view.
    Hide(OnScreen("Sc04_Homework", 0));
    Hide(InView("Sc04_Homework", 0));
    PickUp("item_homework_01", "宿題正解", Situation::Upscreen);
}

void Stage::GiveHomework() {
    eventFriends = 2;
    ItemUse("item_homework_01");
    TalkShow("宿題使用");
}
