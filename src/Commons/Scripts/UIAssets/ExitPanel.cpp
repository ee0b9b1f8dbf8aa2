/*
 * Wires the buttons for leaving to the title scene or to a web page, each with a sound on its
 * press. The title button is required, while the other may be absent.
 */
#include "Commons/Scripts/UIAssets/ExitPanel.h"

#include "Commons/Scripts/BaseAssets/BaseConstant.h"
#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "engine/core/Fields.h"
#include "engine/platform/Host.h"
#include "engine/ui/Button.h"
#include "library/MainController.h"

void ExitPanel::Load(Fields& fields) {
    fields.Required("titleButton", titleButton);
    fields.Optional("gameButton", gameButton);
}

// Meant to run once per panel, as another call would subscribe the handlers again.
void ExitPanel::Init() {
    titleButton->onClick.Subscribe(this, &ExitPanel::OnTitleButton);
    if (!gameButton)
        return;
    gameButton->onClick.Subscribe(this, &ExitPanel::OnGameButton);
    // With APPLY_CHECK set, the button is hidden even though the panel has one.
    if (MainController::APPLY_CHECK)
        gameButton->Object().SetActive(false);
}

void ExitPanel::OnTitleButton() {
    GameManager& game = *GameManager::instance;
    PlaySE(game.settings->SE_BUTTON_MENUTITLE);
    StartRoutine(game.SceneChange(game.settings->SCENE_TITLE, 2));
}

void ExitPanel::OnGameButton() {
    PlaySE(GameManager::instance->settings->SE_BUTTON_MENUSHOW);
    Host::Get().OpenUrl(BaseConstant::DEVELOPPER_ANDROID_URL);
}
