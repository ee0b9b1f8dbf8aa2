/*
 * Shows and hides a UI group, either at once through its canvas group's alpha or gradually through
 * its tween. The fades return immediately with the tween's length, which the caller waits out if
 * it needs the end.
 */
#include "Commons/Scripts/UIAssets/Bar.h"

#include "engine/animation/AlphaTween.h"
#include "engine/ui/CanvasGroup.h"

void Bar::Hide() const {
    object.SetActive(false);
    SetAlpha(0);
}

void Bar::Show() const {
    object.SetActive(true);
    SetAlpha(1);
}

float Bar::FadeIn() const {
    object.SetActive(true);
    auto& tween = object.Get<engine::AlphaTween>();
    tween.PlayForward();
    return tween.duration;
}

// The object stays active at the end; a caller that wants it inactive must see to that itself.
float Bar::FadeOut() const {
    auto& tween = object.Get<engine::AlphaTween>();
    tween.PlayReverse();
    return tween.duration;
}

void Bar::SetAlpha(float alpha) const {
    object.Get<CanvasGroup>().alpha = alpha;
}

void Bar::SetInteractable(bool interactable) const {
    object.Get<CanvasGroup>().interactable = interactable;
}
