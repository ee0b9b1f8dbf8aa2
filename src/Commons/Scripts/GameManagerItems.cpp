// The controller's side of the item bar.

#include "Commons/Scripts/GameManager.h"

#include "Commons/Scripts/Game2DAssets/ItemSettings.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "Commons/Scripts/Utility/Strings.h"

void GameManager::ItemGet(const std::string& itemName, bool use) {
    if (use)
        PlaySE(settings->SE_ITEM_GET);
    UIManager::instance->uiItem->ItemEnable(itemName, use);
}

void GameManager::ItemSelect(int boxNum) {
    UIManager& ui = *UIManager::instance;
    PlaySE(settings->SE_BUTTON_ITEM);
    ui.uiItem->ChangeItemState(boxNum, "");
    if (!ui.uiItem->IsItemStateUp())
        return;

    const std::string itemName = ui.uiItem->SelectedItem();
    // An item view that is already open is stepped back from, so that the view before it can stay;
    // any other view is closed together with its dialogue. With `prevUp` empty, stepping back
    // closes everything too.
    if (Contains(upScreen->nowUp, UP_ITEM_NAME))
        UpscreenBack();
    else
        UpscreenClose();
    UpscreenShow(itemName, Situation::NoSound);
    // Stepping back to an earlier view does not pass through TextClose, so the blocker may still
    // be up from the last item's text. ItemTextShow raises it again if there is a description.
    upScreen->blocker->SetActive(false);

    const std::string description = items->DescriptionOf(itemName);
    ui.ChangeButtonInteract(UIManager::BUTTON_BACK);
    // UpscreenShow has just set the back button to BACK_BUTTON_UP, so the text variant must be
    // chosen after it.
    ui.ChangeBackButton(description.empty() ? UIManager::BACK_BUTTON_UP : UIManager::BACK_BUTTON_TEXT);
    if (!description.empty())
        ItemTextShow(description);
}

void GameManager::ItemTextShow(const std::string& text) {
    upScreen->blocker->SetActive(true);
    UIManager::instance->uiText->DirectTextShow(text);
}

void GameManager::ItemUse(const std::string& itemName) {
    UIManager::instance->uiItem->ItemDisable(itemName);
}

bool GameManager::CheckItemInventory(const std::string& itemName) {
    return UIManager::instance->uiItem->IsItemInventory(itemName);
}

bool GameManager::CheckItemSelect(const std::string& itemName) {
    return UIManager::instance->uiItem->IsItemSelect(itemName);
}
