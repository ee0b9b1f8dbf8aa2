/*
 * Passes arrow presses to the UI manager and shows the arrows that a caller asks for.
 */
#include "Commons/Scripts/UIAssets/UIMove.h"

#include "Commons/Scripts/UIAssets/UIManager.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"

void UIMove::Load(Fields& fields) {
    fields.Required("moveButtons", moveButtons);
    fields.Required("leftButton", leftButton);
    fields.Required("rightButton", rightButton);
    fields.Required("centerButton", centerButton);
}

void UIMove::Init() const {
    UIManager* const ui = &*UIManager::instance;
    leftButton->onClick.Subscribe(ui, &UIManager::MoveLeft);
    rightButton->onClick.Subscribe(ui, &UIManager::MoveRight);
    centerButton->onClick.Subscribe(ui, &UIManager::MoveCenter);
}

// Sets all three arrows at each call. The group moveButtons is left alone, since the manager's
// ChangeButtonInteract switches that during a dialogue.
void UIMove::ShowArrows(bool left, bool right, bool center) const {
    leftButton->Object().SetActive(left);
    rightButton->Object().SetActive(right);
    centerButton->Object().SetActive(center);
}
