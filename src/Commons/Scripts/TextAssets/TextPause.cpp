/*
 * Interrupts the open dialogue for a wait or a screen transition and then sets it going again.
 * Each pause wraps its interlude in WithoutBars, and afterwards either moves to the next row or
 * shows the current one anew. The dialogue window is held by reference throughout, so it must
 * outlive the pause.
 */
#include "Commons/Scripts/TextAssets/TextPause.h"

#include "Commons/Scripts/UIAssets/UIManager.h"

namespace {

/// Runs `interlude` with the bars hidden, from the next frame on: by then the row that asked for it has begun.
Routine WithoutBars(Routine interlude) {
    ObjectList bars{UIManager::instance->header, UIManager::instance->footer};
    // Only bars that are active now are hidden and later shown; one that was already hidden stays
    // so.
    std::erase_if(bars, [](const Ref<SceneObject>& bar) { return !bar->IsActive(); });
    co_await NextFrame();
    for (const Ref<SceneObject>& bar : bars)
        bar->SetActive(false);
    co_await interlude;
    for (const Ref<SceneObject>& bar : bars)
        bar->SetActive(true);
}

Routine Pause(float duration) {
    co_await Seconds(duration);
}

Routine Blink(float duration) {
    // With a duration of 0.5 the whole takes 0.5 + 1 + 0.5 = 2 seconds.
    co_await UIManager::instance->uiTransition->Show(duration);
    co_await Seconds(1);
    co_await UIManager::instance->uiTransition->Hide(duration);
}

void NextRow(UIText& text) {
    // Also makes a part that is still being typed end at its next token.
    text.textController->textCompleted = true;
    text.TextChange();
}

} // namespace

Routine TextWait(float duration, bool textSkip) {
    UIText& text = *UIManager::instance->uiText;
    // Copied before the waits, so that the same row can be shown again whatever the window holds
    // by then.
    const std::string textID = text.textID;
    const int textNum = text.textNum;
    if (textSkip)
        text.DirectTextShow("");
    co_await WithoutBars(Pause(duration));
    if (textSkip)
        NextRow(text);
    else
        text.TextShow(textID, textNum, false, true);
}

Routine TextFadeWait(float duration) {
    return TextAround(Blink(duration));
}

Routine TextAround(Routine interlude) {
    UIText& text = *UIManager::instance->uiText;
    text.DirectTextShow("");
    co_await WithoutBars(std::move(interlude));
    NextRow(text);
}
