/*
 * Runs stage 7, where each thing made or given opens the next. The drawer's keypad uncovers a pile
 * with a letter set and a thread in it, and the written letter brings in the brother, whose tea
 * the ghost trades for an empty cup. Cup and thread become the stand on which the bracelet is
 * braided, and letter and bracelet are packed into the one item the mother's row wants. The
 * counters getCup and eventLetter carry progress between taps, while reading remembers a notebook
 * until its text has ended.
 */
#include "game/Scripts/YorunStage07.h"

#include "engine/graphics/SpriteRenderer.h"

using Stage = YorunStage07;

void Stage::Load(Fields& fields) {
    YorunStage::Load(fields);
    fields.Required("st07_drawer_lock", st07_drawer_lock);
    fields.Required("st07_notes", st07_notes);
    fields.Required("st07_letter_01", st07_letter_01);
    fields.Required("st07_braid", st07_braid);
    fields.Required("st07_use_letter", st07_use_letter);
    fields.Required("st07_letter", st07_letter);
    fields.Required("st07_case", st07_case);
    fields.Required("st07_case_screen", st07_case_screen);
    fields.Required("st07_packLetter", st07_packLetter);
    fields.Required("st07_input_01", st07_input_01);
    fields.Required("st07_input_02", st07_input_02);
}

void Stage::WirePuzzles() {
    Wire(*st07_input_01, &Stage::St07_Input_01, &Stage::St07_Input_Reset_01, &Stage::St07_Input_Clear_01,
         &Stage::St07_Input_Faild_01);
    Wire(*st07_input_02, &Stage::St07_Input_02, &Stage::St07_Input_Reset_02, &Stage::St07_Input_Clear_02,
         &Stage::St07_Input_Faild_02);
}

// Row order carries rules here. The ghost takes no tea while eventLetter is 0, since that row
// comes first, and the case likewise answers for the missing letter set before it looks at a cup
// or the braid in hand. Paired items have a row on each side, so it does not matter which is open
// and which is selected.
TapTable Stage::Taps() {
    const Action notch = Turn({"item_cup_02"}, "st07_get_cup_03", "item_cup_03", "空の紙コップ使用");
    // Both items are named because both go into the new one. The same action serves the view of
    // the cup and the view of the braid.
    const Action thread = Turn({"item_braid_01", "item_cup_03"}, "st07_get_cup_04", "item_cup_04", "台座＋糸");
    // She reads whose each notebook was, and sets it aside once she has said so.
    const auto lift = [this](Ref<SceneObject> note, Ref<SceneObject> under, std::string textID) -> Action {
        return [this, note, under, textID = std::move(textID)] {
            // Stored before the text starts, so that EventTextEnd finds it when that text ends.
            // The id is copied and not moved, as it is still needed for TextShow and for another
            // tap.
            reading = {note, under, textID};
            TextShow(textID);
        };
    };
    return {
        {"Sc00_Ghost_02", Is(eventLetter, 0), Talk("幽霊（手紙書く前）")},
        {"Sc00_Ghost_02", Selected("item_cup_01"), Do(&Stage::GiveTea)},
        {"Sc00_Ghost_02", Otherwise, Talk("幽霊（手紙書いた後）")},
        {"Sc03_Mother", Selected("item_letter_03"), Do(&Stage::GiveLetter)},
        {"Sc03_Mother", Otherwise, Talk("st07お母さん")},
        {"Sc01_Brother_01", Once(getCup, 0), Talk("st07弟（初回）")},
        {"Sc01_Brother_01", Otherwise, Talk("st07弟")},
        {"St07_Input_01", Always, Say("引き出しロック")},
        {"St07_Note_01", Always, lift(st07_notes.at(0), st07_notes.at(1), "なぞなぞ帳（千秋）")},
        {"St07_Note_02", Always, lift(st07_notes.at(1), st07_letter_01, "なぞなぞ帳（あかり）")},
        {"St07_Letter_01", Always, Do(&Stage::TakeLetterSet)},
        {"St07_Note_03", Always, lift(st07_notes.at(2), st07_braid, "なぞなぞ帳（そうた）")},
        {"St07_Braid", Always, Take(st07_braid, "st07_get_braid", "item_braid_01", "item_糸")},
        {"St07_Use_Letter", Selected("item_letter_01"), Do(&Stage::LayOutLetterSet)},
        {"St07_Use_Letter", Otherwise, Say("レターセット使用前")},
        // Once the braid wants a round stand, the round hat is not one.
        {"Sc04_Hat", Is(eventLetter, 1), Say("通学帽（st07）")},
        {"Sc04_Hat", Otherwise, Say("通学帽")},
        {"St07_Case", Selected("item_letter_01"), Do(&Stage::LayOutLetterSet)},
        {"St07_Case", Is(eventLetter, 0), Say("レターセット使用前")},
        // Once the letter is written the box holds the scissors; the stand is braided on in its own view, not here.
        {"St07_Case", [] { return CheckItemSelect("item_cup_03") || CheckItemSelect("item_braid_01"); },
         Say("お道具箱（台のあと）")},
        {"St07_Case", Selected("item_cup_02"), notch},
        {"St07_Case", Otherwise, Say("お道具箱")},
        {"Up_Item_Cup_01", Always, Say("お茶タップ")},
        {"Up_Item_Cup_03", Selected("item_braid_01"), thread},
        {"Up_Item_Braid_01", Selected("item_cup_03"), thread},
        {"Up_Item_Cup_04", Always, Zoom("St07_Input_02", "組紐拡大")},
        {"Up_Item_Letter_02", Selected("item_bracelet_01"), Do(&Stage::PackLetter)},
        {"Up_Item_Bracelet_01", Selected("item_letter_02"), Do(&Stage::PackLetter)},
    };
}

TapTable Stage::TapEvents() {
    return {
        {"man_in", Always, Do(&Stage::GhostAppears)},
        {"writeLetter", Always, Do(&Stage::WriteLetter)},
        {"getLetter", Always, Do(&Stage::GetLetter)},
        {"getBracelet", Always, Do(&Stage::GetBracelet)},
        {"mother03", Always, Do(&Stage::MotherReads)},
        {"mother_weeps", Always,
         [this] {
             CrossFade(OnScreen("Sc03_Mother", 1), OnScreen("Sc03_Mother", 5));
             StartRoutine(TextWait(FIGURE_FADE, false));
         }},
        {"hugEases", Always, [this] { CrossFade(OnScreen("Sc03_Mother", 2), OnScreen("Sc03_Mother", 3)); }},
        // He comes home from the shop to the talk of their father.
        {"brother_home", Always,
         [this] {
             FadeIn(OnScreen("Sc03_Brother", 0));
             StartRoutine(TextWait(FIGURE_FADE, false));
         }},
    };
}

// getCup climbs from 0 to 4. The brother's first talk makes it 1, Fire gives the tea and leaves 2,
// GiveTea sets 3, and the next Fire gives the empty cup and leaves 4, so neither gift repeats.
void Stage::FollowUps() {
    ClearChain();
    if (Fire(getCup, 3))
        Exchange({}, "st07_get_cup_02", "item_cup_02", "item_空の紙コップ");
    else if (Fire(getCup, 1))
        Exchange({}, "st07_get_cup_01", "item_cup_01", "item_健康になるお茶");
}

void Stage::GhostAppears() {
    PlaySE("bell_01");
    FadeIn(OnScreen("Sc00_Ghost", 0));
    StartRoutine(TextWait(2, false));
}

void Stage::BeginPlay() {
    Hide(OnScreen("Sc00_Girl", 0));
    Hide(OnScreen("Sc00_Ghost", 0));
    Show(OnScreen("Sc00_Ghost", 1));
}

void Stage::St07_Input_01(int num) {
    PlaySE("input_01");
    st07_input_01->OnTenkeyInput(num);
    // A key that is down takes no further taps, so it counts once towards the full number until a
    // reset or a refusal raises it.
    SetKeyDown(num, true);
    if (st07_input_01->tenkeyInputCount == st07_input_01->tenkeyInputMax) {
        // Hidden before the delayed check starts, so the entry cannot be cleared while it waits to
        // be judged.
        Hide(st07_input_01->tenkeyReset->Object());
        StartRoutine(TenekyCheckInvoke(st07_input_01));
    }
}

void Stage::SetKeyDown(int num, bool down) const {
    // The object is shared through a Ref, which is why a const method can change the key's colour
    // and taps.
    SpriteRenderer& key = st07_input_01->RendererOf(num);
    key.color = down ? engine::GREY : engine::WHITE;
    SetTappable(key.Object(), !down);
}

void Stage::St07_Input_Reset_01() {
    ResetPuzzle(*st07_input_01);
    // The grey and the blocked taps come from SetKeyDown, so they are undone here beside the
    // puzzle's own reset.
    RaiseKeys();
}

void Stage::RaiseKeys() const {
    // Keys count from 0, so nine of them are 0 to 8. std::ssize is signed and compares cleanly
    // with the int.
    for (int num = 0; num < std::ssize(st07_input_01->tenkeyObjects); ++num)
        SetKeyDown(num, false);
}

void Stage::St07_Input_Clear_01() {
    Checkpoint("st07_check_drawer");
    PlaySE("unlock_01");
    EventMode(false);
    // The keypad is shut off and the lock hidden before the view is reopened, so the drawer comes
    // back already unlocked and ready to be tapped.
    st07_input_01->TenkeyActive(false);
    Hide(st07_drawer_lock);
    SetTappable(InView("Sc04_Drawer_Open_01", 1), true);
    ReopenView("Sc04_Drawer");
    TextShow("引き出しロック成功");
}

void Stage::St07_Input_Faild_01() {
    RaiseKeys();
    Refuse(*st07_input_01, "引き出しロック失敗");
}

void Stage::EventTextEnd(const std::string& textID) {
    YorunStage::EventTextEnd(textID);
    // Texts also end when no notebook is being read, and reading is then empty. The id test keeps
    // the notebook in place until its own text is over, and the reset makes sure it is lifted
    // once.
    if (reading && reading->textID == textID) {
        Lift(reading->note, reading->under);
        reading.reset();
    }
}

void Stage::Lift(Ref<SceneObject> note, Ref<SceneObject> under) {
    Hide(note);
    SetTappable(under, true);
}

void Stage::TakeLetterSet() {
    // The set is the middle of the pile: note 0 frees note 1, which frees the set, the set frees
    // note 2, and that frees the thread. Skip a link and all below it stays out of reach.
    Lift(st07_letter_01, st07_notes.at(2));
    Exchange({}, "st07_get_letter_01", "item_letter_01", "item_レターセット");
}

void Stage::LayOutLetterSet() {
    PlaySE("put_02");
    // Opens the ghost's tea row and changes what the hat and the case answer.
    eventLetter = 1;
    Show(st07_letter);
    // The case stays when PutLetterAway hides the letter, because its row later turns item_cup_02
    // into item_cup_03.
    Show(st07_case);
    Show(st07_case_screen);
    Hide(st07_use_letter);
    ItemUse("item_letter_01");
    TextShow("レターセット使用");
}

Routine Stage::WriteLetter() {
    // The routine is handed over and not awaited here, which leaves TextAround to run it.
    return TextAround(PutLetterAway());
}

Routine Stage::PutLetterAway() {
    co_await Cover();
    Hide(st07_letter);
    co_await Seconds(1);
    co_await Uncover();
}

void Stage::GetLetter() {
    // The brother appears in place of the shopper only now, so his tea cannot be had before the
    // letter is written.
    Show(OnScreen("Sc01_Brother", 0));
    Hide(OnScreen("Sc01_Shopper", 0));
    HandOver("st07_get_letter_02", "item_letter_02");
}

void Stage::GiveTea() {
    // Arms the empty cup, which FollowUps gives. The counter stands at 2 after the tea was handed
    // out.
    getCup = 3;
    ItemUse("item_cup_01");
    TalkShow("幽霊（お茶使用）");
}

void Stage::St07_Input_02(int num) {
    PlaySE("put_02");
    st07_input_02->OnTenkeyInput(num);
    if (st07_input_02->tenkeyInputCount == st07_input_02->tenkeyInputMax)
        StartRoutine(TenekyCheckInvoke(*st07_input_02));
}

void Stage::St07_Input_Clear_02() {
    EventMode(false);
    Hide(st07_input_02->tenkeyReset->Object());
    st07_input_02->TenkeyInteractable(false);
    // The stand is spent here, but the bracelet itself comes from the getBracelet event.
    ItemUse("item_cup_04");
    TextShow("組紐成功");
}

void Stage::GetBracelet() {
    HandOver("st07_get_bracelet", "item_bracelet_01");
    upScreen->RemoveList(false); // The cup, whose view lies below, is used up.
}

Routine Stage::PackLetter() {
    Checkpoint("st07_get_letter_03");
    ItemUse("item_bracelet_01");
    ItemUse("item_letter_02");
    ItemGet("item_letter_03", true);
    // The new item's view opens with the letter still untied. A second later entry 1, tied up,
    // takes the place of entry 0.
    ReopenView("item_letter_03", Situation::Item);
    co_await EventFor(1);
    Hide(st07_packLetter.at(0));
    Show(st07_packLetter.at(1));
    TextShow("手紙＋ブレスレット");
}

Routine Stage::GiveLetter() {
    Checkpoint("st07_clear");
    co_await ClearEvent();
}

void Stage::MotherReads() {
    CrossFade(OnScreen("Sc03_Mother", 0), OnScreen("Sc03_Mother", 1));
    StartRoutine(TextWait(FIGURE_FADE, false));
}

Routine Stage::ClearEvent02() {
    FadeOutMusic("stage");
    // The qualified name calls the base version. A plain ClearEvent02 would be dispatched back to
    // this override without end.
    co_await YorunStage::ClearEvent02();
}

Routine Stage::ClearScenery() {
    // Clears the pictures that MotherReads and mother_weeps may have left, which are 0, 1 and 5,
    // so that only picture 2 shows.
    Hide(OnScreen("Sc03_Mother", 0));
    Hide(OnScreen("Sc03_Mother", 1));
    Hide(OnScreen("Sc03_Mother", 5));
    Show(OnScreen("Sc03_Mother", 2));
    co_await Seconds(1);
    FadeInMusic("wakai");
    co_await Seconds(1);
}
