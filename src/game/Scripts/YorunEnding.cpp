/*
 * Plays the ending that EndingNum selects, from the curtain to the result panel. OpeningStart
 * shows the first picture and begins the dialogue, whose tap events reach EventTextShow and change
 * the pictures. Epilogue then clears the last picture and brings up the result. Pictures are found
 * by their place in the scene's lists, so their order there must not change.
 */
#include "game/Scripts/YorunEnding.h"

#include "Commons/Scripts/UIAssets/UIResult.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Fields.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/Scripts/Endings.h"

void YorunEnding::Load(Fields& fields) {
    YorunStory::Load(fields);
    fields.Required("EndingNum", EndingNum);
    // The rest of the class only asks whether the number is 1, or passes it on, so a 3 would
    // otherwise play as the second ending.
    if (EndingNum != 1 && EndingNum != 2)
        fields.Fail("EndingNum is 1 or 2");
}

Routine YorunEnding::OpeningStart() {
    const bool farewell = EndingNum == 1;
    Show(Pictures().at(0));
    co_await RaiseCurtain(farewell ? "title" : "wakai");
    co_await Seconds(2);
    // The ending counts as reached from here, before its first line is told.
    Endings::Reach(EndingNum);
    Show(farewell ? UIManager::instance->uiResult->ending01 : UIManager::instance->uiResult->ending02);
    BeginTelling(farewell ? "エンド1" : "エンド2");
}

void YorunEnding::EventTextShow(const TextParam& textParam) {
    YorunStory::EventTextShow(textParam);
    if (textParam.tapEvent == "wait") {
        StartRoutine(TextWait(1.5F, true));
    } else if (textParam.tapEvent == "change01") {
        ChangePicture(screen->List("Ev_Ending01"), 0, 1);
    } else if (textParam.tapEvent == "change02") {
        ChangePicture(screen->List("Ev_Ending02"), 0, 1);
    } else if (textParam.tapEvent == "change03") {
        // The print waits unseen beneath the scene that it will turn out to be.
        SetAlpha(OnScreen("Ev_Ending02", 2), 0);
        Show(OnScreen("Ev_Ending02", 2));
        ChangePicture(screen->List("Ev_Ending02"), 1, 3);
    }
}

void YorunEnding::ChangePicture(const ObjectList& pictures, std::size_t from, std::size_t to) {
    // The pause is as long as the cross-fade below; change both together.
    StartRoutine(TextWait(2, true));
    // FadeIn clears only an inactive object, so one that is already active is made clear here.
    SetAlpha(pictures.at(to), 0);
    CrossFade(pictures.at(from), pictures.at(to), 2);
}

Routine YorunEnding::Epilogue() {
    if (EndingNum == 1)
        co_await StarFall();
    else
        co_await Photo();
    std::ranges::for_each(Pictures(), Hide);
    // The backdrop turns white during the two seconds awaited next, and the result panel comes up
    // over it.
    TweenColor(screen->ScreenObject(EVENT_SCREEN).Get<SpriteRenderer>(), engine::WHITE, 2);
    co_await Seconds(2);
    UIResult& result = *UIManager::instance->uiResult;
    Show(result.Object());
    co_await result.ResultShow(2);
}

Routine YorunEnding::StarFall() {
    co_await Seconds(2);
    PlayClip(OnScreen("Ev_Ending01", 1).Child("StarLine"), "star");
    co_await Seconds(3);
    // The fade takes two of the three seconds awaited below, which leaves one second of empty
    // screen.
    FadeTo(OnScreen("Ev_Ending01", 1), 0, 2);
    co_await Seconds(3);
}

Routine YorunEnding::Photo() {
    co_await Seconds(1);
    // The "change03" event left this picture active but clear. It turns opaque while picture 3
    // still covers it, and the fade of picture 3 then uncovers it. Of the three seconds awaited,
    // one is that fade and two show the print.
    SetAlpha(OnScreen("Ev_Ending02", 2), 1);
    FadeTo(OnScreen("Ev_Ending02", 3), 0, 1);
    co_await Seconds(3);
    FadeTo(OnScreen("Ev_Ending02", 2), 0, 3);
    co_await Seconds(4);
}
