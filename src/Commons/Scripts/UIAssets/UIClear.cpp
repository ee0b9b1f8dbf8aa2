/*
 * Presents the stage-clear panel and leads on from it. A press on the button starts GameManager's
 * ShowJoint routine, while HandOver retires the button and opens the next panel through UIManager.
 */
#include "Commons/Scripts/UIAssets/UIClear.h"

#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void UIClear::Load(Fields& fields) {
    fields.Required("clearButton", clearButton);
}

void UIClear::Init() {
    clearButton->onClick.Subscribe(this, &UIClear::OnClearButton);
}

void UIClear::OnClearButton() {
    PlaySE(GameManager::instance->settings->SE_BUTTON_MENUNEXT);
    StartRoutine(GameManager::instance->ShowJoint());
}

void UIClear::Show() const {
    Object().SetActive(true);
    Object().Get<engine::Animator>().Play("ui_clear");
}

Routine UIClear::HandOver() const {
    // Disabled before the fade, so that no further press counts while the button is still visible.
    clearButton->interactable = false;
    TweenAlpha(clearButton->Object().Get<Image>(), 0, 1.5F);
    // Outlasts the fade of 1.5 seconds by half a second.
    co_await Seconds(2);
    UIManager::instance->JointShow();
}
