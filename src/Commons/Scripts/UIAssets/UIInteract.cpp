/*
 * Binds the dialogue buttons straight to the UI manager's handlers, so a press on one of them runs
 * the same code as a tap that InteractAll passes on.
 */
#include "Commons/Scripts/UIAssets/UIInteract.h"

#include "Commons/Scripts/UIAssets/UIManager.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"

void UIInteract::Load(Fields& fields) {
    fields.Required("interactButtons", interactButtons);
    fields.Required("tapButton", tapButton);
    fields.Required("backButton", backButton);
    fields.Required("closeButton", closeButton);
}

void UIInteract::Init() const {
    // Read once here, so the manager must exist before Init runs.
    UIManager* const ui = &*UIManager::instance;
    tapButton->onClick.Subscribe(ui, &UIManager::InteractTap);
    backButton->onClick.Subscribe(ui, &UIManager::InteractBack);
    closeButton->onClick.Subscribe(ui, &UIManager::InteractClose);
}
