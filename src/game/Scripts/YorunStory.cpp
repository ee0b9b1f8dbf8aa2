/*
 * Carries an opening or an ending from the event screen through its dialogue to Epilogue, with
 * text events changing the picture on the way.
 */
#include "game/Scripts/YorunStory.h"

Routine YorunStory::StartEvent() {
    ScreenMove(EVENT_SCREEN);
    co_await OpeningStart();
}

void YorunStory::BeginTelling(const std::string& textID) {
    Footer().Show();
    TalkShow(textID);
    adsLimiter = true;
}

void YorunStory::EventTextShow(const TextParam& textParam) {
    if (textParam.tapEvent == "textup")
        UpscreenChange("TextUp", Situation::Upscreen);
    else if (textParam.tapEvent == "blackOut")
        StartRoutine(BlackOut());
}

Routine YorunStory::BlackOut() {
    // Runs alongside the fades instead of before them: its 4 seconds span the 2 of waiting and the
    // 2 in which the pictures vanish.
    StartRoutine(TextWait(4, true));
    FadeOutMusic("bgs");
    co_await Seconds(2);
    for (const Ref<SceneObject>& picture : screen->List("Ev_Opening"))
        FadeTo(picture, 0, 2);
}

// Both buttons sound twice at once here, which is to say a little louder than in the stages.
void YorunStory::EventButtonTap() {
    YorunManager::EventButtonTap();
    YorunManager::EventButtonTap();
}

void YorunStory::EventButtonBack(bool textClose) {
    YorunManager::EventButtonBack(textClose);
    PlaySE(settings->SE_BUTTON_CLOSE);
    // exchange returns the old value, so the first close passes and later ones stop here, after
    // their sound.
    if (std::exchange(told, true))
        return;
    BlockScreen();
    Footer().Hide();
    StartRoutine(Epilogue());
}
