/*
 * Sets up and starts the cover's alpha tween anew for each fade.
 */
#include "Commons/Scripts/UIAssets/UIFade.h"

#include "engine/animation/AlphaTween.h"
#include "engine/ui/Image.h"

void UIFade::Play(float from, float to, float duration) const {
    auto& tween = Object().Get<engine::AlphaTween>();
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    tween.PlayForward();
    // Depends on the target alone, so presses pass through as soon as a fade to clear begins.
    Object().Get<Image>().takesPresses = to > 0;
}
