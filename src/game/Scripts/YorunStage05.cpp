/*
 * Plays stage 5 as a chain of errands: tap rows test counters, start actions, and the actions move
 * the counters on. Wetting the handkerchief and wiping off the mud leads to the fortune machine's
 * dials, the opened machine earns a box of charms, and the sorted charms earn the talisman for the
 * ghost. Such rewards come in two steps, as a talk arms a counter and FollowUps then hands the
 * item over. The closing scene is driven by named text events that exchange the figures' pictures.
 */
#include "game/Scripts/YorunStage05.h"

using Stage = YorunStage05;

void Stage::Load(Fields& fields) {
    YorunStage::Load(fields);
    fields.Required("st05_omikuji_hint", st05_omikuji_hint);
    fields.Required("st05_dirt", st05_dirt);
    fields.Required("st05_lock", st05_lock);
    fields.Required("st05_use_box", st05_use_box);
    fields.Required("st05_input_01", st05_input_01);
    fields.Required("st05_input_02", st05_input_02);
}

void Stage::WirePuzzles() {
    // The handlers go in as input, reset, clear and failure. Reset and failure have the same type,
    // so swapping them would still compile.
    Wire(*st05_input_01, &Stage::St05_Input_01, &Stage::St05_Input_Reset_01, &Stage::St05_Input_Clear_01,
         &Stage::St05_Input_Faild_01);
    Wire(*st05_input_02, &Stage::St05_Input_02, &Stage::St05_Input_Reset_02, &Stage::St05_Input_Clear_02,
         &Stage::St05_Input_Faild_02);
}

// Rows for one object go from the special case down to Otherwise, and their order matters. Once
// the charms are sorted, eventCharm is 1 while eventOmikuji is already 3, so the charm row has to
// stand above the one for 3 or the boy would never arm the talisman. Once also moves its counter
// on: eventOmikuji goes from 0 to 1 at the first opening and from 1 to 2 at the report.
TapTable Stage::Taps() {
    // Called while the table is built, this returns the action that trades the dry handkerchief
    // for the wet one. The rows using it differ only in their text.
    const auto wet = [this](const char* textID) {
        return Turn({"item_handkerchief_01"}, "", "item_handkerchief_02", textID);
    };
    return {
        {"Sc00_Ghost_04", Selected("item_talisman_01"), Do(&Stage::ClearEvent)},
        {"Sc00_Ghost_04", Once(eventMan, 2), Talk("幽霊（初回）")},
        {"Sc00_Ghost_04", Is(eventMan, 0), Talk("幽霊（神主まだ)")},
        {"Sc00_Ghost_04", Otherwise, Talk("幽霊（ハンカチ入手後）")},
        {"Sc06_Man_01", Always, Do(&Stage::MeetPriest)},
        {"Sc06_Brother_02", Always, Do(&Stage::MeetPriest)},
        {"Sc06_Brother_01", Once(eventCharm, 1), Talk("神主さん（お守り成功後）")},
        {"Sc06_Brother_01", Once(eventOmikuji, 1), Talk("神主さん（おみくじ報告）")},
        {"Sc06_Brother_01", Is(eventOmikuji, 3), Talk("神主さん（報告後）")},
        {"Sc06_Brother_01", Otherwise, Talk("神主さん")},
        {"Sc03_Sink_Water", Selected("item_handkerchief_01"), wet("ハンカチ使用（水道）")},
        {"Sc05_Up_Step", Selected("item_handkerchief_01"), wet("ハンカチ使用（川）")},
        {"Sc05_River", Selected("item_handkerchief_01"), wet("ハンカチ使用（川）")},
        {"St05_Dirt", Selected("item_handkerchief_01"), Say("ハンカチ使用（汚れた模様）")},
        {"St05_Dirt", Selected("item_handkerchief_02"), Do(&Stage::CleanDirt)},
        {"St05_Dirt", Otherwise, Say("汚れた模様")},
        // The board holds how the dials turn, so the dials lead to it, and she says why.
        {"St05_Lock", Is(cleanDirt, 0), Zoom("St05_Omikuji_Hint", "おみくじ機ロック（泥）")},
        {"St05_Lock", Otherwise, Zoom("St05_Input_01", "おみくじ機ロック")},
        {"St05_Omikuji_Hint", Always, Do(&Stage::TextClose)},
        {"Sc06_Omikuji_Close", Once(eventOmikuji, 0), Do(&Stage::FirstOpening)},
        {"Sc06_Omikuji_Close", Otherwise, Say("おみくじ機open")},
        {"Sc06_Up_Shop", Is(eventCharm, 0), Zoom("St05_Input_02", "お守り棚")},
        {"St05_HintBox", Always, Say("item_お守り空箱（図拡大）")},
        {"St05_Input_Base_01", Selected("item_box_03"), Do(&Stage::SetBox)},
    };
}

// These handlers start from the picture an earlier step left, so the texts must name them in story
// order. The mother comes in as picture 0, goes to 2 in tears and to 1 as she turns, and fades out
// from 1.
TapTable Stage::TapEvents() {
    return {
        {"mother", Always, Do(&Stage::MotherArrives)},
        {"girl_stand", Always, Do(&Stage::GirlStands)},
        {"girl_out", Always, Do(&Stage::GirlOut)},
        // His hem mends as the line says so, not only once the talk that follows begins.
        {"talisman", Always,
         [this] {
             CrossFade(OnScreen("Sc00_Ghost", 3), OnScreen("Sc00_Ghost", 4));
             // Started and not awaited, as this lambda is no coroutine, so the wait runs beside
             // the fade.
             StartRoutine(TextWait(FIGURE_FADE, false));
         }},
        {"mother_tears", Always,
         [this] {
             CrossFade(OnScreen("Sc00_Mother", 0), OnScreen("Sc00_Mother", 2));
             StartRoutine(TextWait(FIGURE_FADE, false));
         }},
        // The children start down the steps, and she stays a moment, her torch raised to the torii where he stands.
        {"mother_turns", Always,
         [this] {
             FadeTo(OnScreen("Sc00_Girl", 6), 0);
             FadeTo(OnScreen("Sc00_Brother", 3), 0);
             CrossFade(OnScreen("Sc00_Mother", 2), OnScreen("Sc00_Mother", 1));
             StartRoutine(TextWait(FIGURE_FADE, false));
         }},
        // He says her name and speaks of her while she is there, and she follows the children home.
        {"mother_out", Always,
         [this] {
             FadeTo(OnScreen("Sc00_Mother", 1), 0);
             StartRoutine(TextWait(FIGURE_FADE, false));
         }},
    };
}

void Stage::FollowUps() {
    // Fire matches one value and moves the counter past it, so the gift comes once. The ghost's
    // talk takes eventMan from 2 to 3, and this takes it from 3 to 4, where his talk falls to
    // Otherwise.
    if (Fire(eventMan, 3))
        Exchange({}, "st05_get_handkerchief_01", "item_handkerchief_01", "item_ハンカチ");
    if (Fire(eventOmikuji, 2))
        Exchange({}, "st05_get_box_03", "item_box_03", "item_お守り");
    if (Fire(eventCharm, 2))
        StartRoutine(ManEvent2());
    ClearChain();
}

void Stage::EventTextEnd(const std::string& textID) {
    YorunStage::EventTextEnd(textID);
    // MeetPriest only starts this talk, and the change of places waits for its end. The id must
    // match the one shown there, or eventMan stays 0 and the handkerchief is never armed.
    if (textID == "神主さん（初回）")
        StartRoutine(ManEvent());
}

void Stage::BeginPlay() {
    Hide(OnScreen("Sc00_Girl", 5));
    Hide(OnScreen("Sc00_Brother", 1));
    Hide(OnScreen("Sc00_Ghost", 2));
    Show(OnScreen("Sc00_Ghost", 3));
}

void Stage::MeetPriest() {
    Checkpoint("st05_check_man");
    TalkShow("神主さん（初回）");
}

Routine Stage::ManEvent() {
    // The boy who came along with her takes over the priest's broom and his place.
    ObjectList leaving{OnScreen("Sc06_Man", 0), OnScreen("Sc06_Brother", 1)};
    co_await ChangePlaces(std::move(leaving), OnScreen("Sc06_Brother", 0));
    // Set after the cover has lifted, so the ghost's first talk cannot come up before the boy
    // stands in the priest's place.
    eventMan = 2;
}

Routine Stage::ManEvent2() {
    Checkpoint("st05_get_talisman");
    // He fetches the priest and runs on ahead to the ghost, as he says, to wait on the step.
    ObjectList leaving{OnScreen("Sc06_Brother", 0)};
    co_await ChangePlaces(std::move(leaving), OnScreen("Sc00_Brother", 1));
    // The box came from SetBox and is spent here, now that the charms are in order.
    ItemUse("item_box_04");
    PickUp("item_talisman_01", "お札");
}

// The list is taken by value because a coroutine outlives the call that made it, and a reference
// could dangle after the first wait. Figures change only between Cover and Uncover, and event mode
// and the banner must both be put back on every way out.
Routine Stage::ChangePlaces(ObjectList leaving, Ref<SceneObject> coming) {
    EventMode(true);
    AdsBanner(false);
    co_await Cover();
    std::ranges::for_each(leaving, Hide);
    if (coming)
        Show(coming);
    co_await Seconds(1);
    co_await Uncover();
    EventMode(false);
    AdsBanner(true);
}

Routine Stage::CleanDirt() {
    Checkpoint("st05_get_handkerchief_02");
    ItemUse("item_handkerchief_02");
    // From here on the lock's row leads to the dials instead of the board.
    cleanDirt = 1;
    PlaySE("clean_01");
    // This needs two entries in the list. The second fades during the two-second wait, and only
    // then are both hidden and the board made tappable.
    FadeTo(st05_dirt.at(1), 0);
    co_await EventFor(2);
    std::ranges::for_each(st05_dirt, Hide);
    SetTappable(st05_omikuji_hint, true);
    TextShow("濡らしたハンカチ使用（汚れた模様）");
}

Routine Stage::St05_Input_Clear_01() {
    co_await Unlock(*st05_input_01, st05_lock, InView("Sc06_Omikuji_Open", 1), "Sc06_Omikuji", "おみくじ機ロック開錠");
    Hide(st05_omikuji_hint);
}

void Stage::FirstOpening() {
    Checkpoint("st05_check_omikuji");
    Show(OnScreen("Sc06_Acorns", 0));
    TextShow("おみくじ機open（初回）");
}

void Stage::SetBox() {
    Checkpoint("st05_get_box_04");
    ItemUse("item_box_03");
    ItemGet("item_box_04", true);
    SetTappable(st05_use_box, false);
    // The charms can be swapped once the box is in place, and the place itself has just stopped
    // taking taps, so the box is not set twice.
    st05_input_02->ReplaceActive(true);
    TextShow("お守り使用");
}

Routine Stage::St05_Input_Clear_02() {
    // The value 1 closes the shelf's row, which wants 0, and opens the boy's talk that arms the
    // talisman.
    eventCharm = 1;
    Checkpoint("st05_check_charm");
    Show(InView("Sc06_Charm", 0));
    co_await Solved(*st05_input_02);
    ReopenView("Sc06_Shop");
    TextShow("お守り順番成功");
}

Routine Stage::ClearScenery() {
    Show(OnScreen("Sc00_Girl", 5));
    Show(OnScreen("Sc00_Brother", 1));
    // Sets picture 4 outright, so the ghost looks right whether or not the talisman event has
    // already faded him from 3 to 4.
    Hide(OnScreen("Sc00_Ghost", 3));
    Show(OnScreen("Sc00_Ghost", 4));
    co_await Seconds(1);
}

void Stage::MotherArrives() {
    CrossFade(OnScreen("Sc00_Girl", 5), OnScreen("Sc00_Girl", 1));
    CrossFade(OnScreen("Sc00_Brother", 1), OnScreen("Sc00_Brother", 3));
    FadeIn(OnScreen("Sc00_Mother", 0));
    // Warmed by the talisman a moment ago, he grieves as the quarrel begins.
    CrossFade(OnScreen("Sc00_Ghost", 4), OnScreen("Sc00_Ghost", 6));
    StartRoutine(TextWait(FIGURE_FADE, false));
}

void Stage::GirlStands() {
    CrossFade(OnScreen("Sc00_Girl", 1), OnScreen("Sc00_Girl", 6));
    StartRoutine(TextWait(FIGURE_FADE, false));
}

Routine Stage::GirlOut() {
    // Runs beside the steps below, whose waits of 3, 2 and 2 seconds add up to its 7. Change one
    // and the other has to follow.
    StartRoutine(TextWait(7, true));
    FadeOutMusic("stage");
    co_await Seconds(3);
    FadeInMusic("bgs");
    co_await Seconds(2);
    CrossFade(OnScreen("Sc00_Ghost", 6), OnScreen("Sc00_Ghost", 5));
    co_await Seconds(2);
}
