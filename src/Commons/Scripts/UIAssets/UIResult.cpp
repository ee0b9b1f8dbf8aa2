/*
 * Hides the ending panel at the start, then fades it in on request.
 */
#include "Commons/Scripts/UIAssets/UIResult.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Fields.h"
#include "engine/ui/CanvasGroup.h"

void UIResult::Load(Fields& fields) {
    ExitPanel::Load(fields);
    fields.Required("ending01", ending01);
    fields.Required("ending02", ending02);
}

void UIResult::Init() {
    ExitPanel::Init();
    auto& group = Object().Get<CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
}

Routine UIResult::ResultShow(float time) {
    auto& group = Object().Get<CanvasGroup>();
    TweenAlpha(group, 1, time);
    // The tween runs on its own, so the routine waits the same time before it lets presses
    // through.
    co_await Seconds(time);
    group.interactable = true;
}
