/*
 * Opens stages by their stored clears and turns a press into a scene change. The buttons' object
 * names carry the target to Route, which loads a name containing "Stage" as it stands.
 */
#include "Commons/Scripts/SelectScene.h"

#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/UIAssets/Bar.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"

void SelectScene::Load(Fields& fields) {
    PlainSceneManager::Load(fields);
    fields.Required("mainButtons", mainButtons);
    fields.Optional("titleLogo", titleLogo);
    fields.Required("buttonTitle", buttonTitle);
    fields.Required("buttonStageList", buttonStageList);
}

void SelectScene::GameStart() {
    buttonTitle->onClick.Subscribe(this, &SelectScene::OnTitleButton);
    for (int stageBefore = 0; const Ref<Button>& button : buttonStageList) {
        button->onClick.Subscribe(this, [this, button] { OnSelectButton(button->Object().name); });
        // Button 0 is open without a lookup; button 1 needs stage 1 cleared, button 2 needs stage
        // 2.
        button->interactable = stageBefore == 0 || IsStageCleared(stageBefore);
        ++stageBefore;
    }
    StartMenu();
}

Routine SelectScene::StartAnimation() {
    co_await PlainSceneManager::StartAnimation();
    // The buttons are enabled only after the base has finished uncovering the screen.
    Bar(mainButtons).SetInteractable(true);
}

void SelectScene::OnTitleButton() {
    PlaySE(settings->SE_BUTTON_SELECTTITLE);
    StartRoutine(SceneChange("Title", 2));
}

void SelectScene::OnSelectButton(const std::string& stageName) {
    PlaySE(settings->SE_BUTTON_SELECT);
    StartRoutine(SceneChange(stageName, 2));
}
