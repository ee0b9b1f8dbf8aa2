/*
 * Stages the entrance of a title screen. Everything is hidden and disabled before the base class's
 * animation runs; then the logo fades in, and after it the bars and buttons. The fades run on
 * their own tweens, so the routine itself only waits out the durations they report.
 */
#include "Commons/Scripts/TitleScene.h"

#include "Commons/Scripts/BaseAssets/BaseExtention.h"
#include "Commons/Scripts/UIAssets/Bar.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

void TitleScene::Load(Fields& fields) {
    PlainSceneManager::Load(fields);
    fields.Required("header", header);
    fields.Required("footer", footer);
    fields.Required("mainButtons", mainButtons);
    fields.Required("titleLogo", titleLogo);
    fields.Required("buttonStart", buttonStart);
    fields.Required("buttonLoad", buttonLoad);
}

Routine TitleScene::StartAnimation() {
    // Lowers the header by the top inset, relative to where it stands, so running this twice on
    // one object would lower it twice.
    header->Get<Rect>().position.y -= BaseExtention::TopInset();
    Bar(header).Hide();
    Bar(footer).Hide();
    Bar(mainButtons).Hide();
    SetButtonsInteractable(false);
    titleLogo->SetActive(false);
    titleLogo->Get<Image>().color = engine::WHITE.WithAlpha(0);
    co_await PlainSceneManager::StartAnimation();

    // The hook for derived titles runs just before the logo is made active.
    LogoAppears();
    const float logoTime = Bar(titleLogo).FadeIn();
    if (titleLogo->Find<CanvasGroup>()) // Then the tween works on the group, and the image itself must be opaque.
        titleLogo->Get<Image>().color = engine::WHITE;
    // Leaves the logo alone for one second after its fade: a tween of 2 seconds means a wait of 3.
    co_await Seconds(logoTime + 1);

    // The groups accept input from the start of their fade, not from its end.
    SetButtonsInteractable(true);
    Bar(footer).FadeIn();
    Bar(mainButtons).FadeIn();
    // All three fades run together, but only the header's length is waited for.
    co_await Seconds(Bar(header).FadeIn());
}

void TitleScene::SetButtonsInteractable(bool interactable) const {
    for (const Ref<SceneObject>& group : {header, footer, mainButtons})
        Bar(group).SetInteractable(interactable);
}
