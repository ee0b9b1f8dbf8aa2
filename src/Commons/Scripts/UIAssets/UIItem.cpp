/*
 * Keeps the item bar as parallel lists indexed by box: the buttons, the names held and three
 * images for each. The selection is stored twice, as a box index and as a word made of item and
 * state, and both must change together. Init has to come before any item is added or selected,
 * since it fills the lists that the other methods index.
 */
#include "Commons/Scripts/UIAssets/UIItem.h"

#include "Commons/Scripts/Game2DAssets/ItemSettings.h"
#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/Utility/Strings.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void UIItem::Load(Fields& fields) {
    fields.Required("itemBoxList", itemBoxList);
}

void UIItem::Init() {
    const GameSettings& settings = *GameManager::instance->settings;
    for (int boxNum = 0; const Ref<Button>& box : itemBoxList) {
        useItems.emplace_back(box->Object().Child(settings.UI_ITEM_USE).Get<Image>());
        selectItems.emplace_back(box->Object().Child(settings.UI_ITEM_SELECT).Get<Image>());
        disabledItems.emplace_back(box->Object().Child(settings.UI_ITEM_DISABLED).Get<Image>());
        // The index is captured by value, so each button keeps the number it had when it was
        // wired.
        box->onClick.Subscribe(this, [boxNum] { GameManager::instance->ItemSelect(boxNum); });
        ++boxNum;
    }
    // The states need their full size before the reset, since SetBox writes to them by index.
    itemBoxStates.resize(itemBoxList.size());
    ItemAllReset();
    ItemButtonActive(true);
}

void UIItem::SetBox(std::size_t box, const std::string& itemName) {
    const bool holds = itemName != ITEM_STATE_NONE;
    itemBoxStates[box] = itemName;
    useItems[box]->SetEnabled(holds);
    itemBoxList[box]->interactable = holds;
}

void UIItem::ItemEnable(const std::string& itemName, bool itemUse) {
    // When no box is empty, the search ends past the last one: with four full boxes this is 4,
    // which the check below recognises. The sprite is looked up before that check, so an unknown
    // item is logged even when the bar is full.
    const auto box = std::ranges::find(itemBoxStates, ITEM_STATE_NONE) - itemBoxStates.begin();
    const engine::Sprite sprite = GameManager::instance->items->SpriteOf(itemName);
    if (!sprite) {
        // A script that gives what its scene's table lacks would otherwise leave the player without it, unseen.
        LogError("There is no item {} in this scene", itemName);
        return;
    }
    if (box == std::ssize(itemBoxStates))
        return;
    useItems[box]->sprite = sprite;
    SetBox(box, itemName);
    if (itemUse)
        ChangeItemState(static_cast<int>(box), ITEM_STATE_USE);
}

void UIItem::ItemDisable(const std::string& itemName) {
    // Finds an exact name, and the first such box if the item is held twice.
    const auto box = std::ranges::find(itemBoxStates, itemName) - itemBoxStates.begin();
    if (box == std::ssize(itemBoxStates))
        return;
    ChangeItemState(static_cast<int>(box), ITEM_STATE_NONE);
    SetBox(box, ITEM_STATE_NONE);
}

void UIItem::ItemAllReset() {
    itemSelectState.clear();
    prevItemSelectBox = -1;
    for (std::size_t box = 0; box < itemBoxList.size(); ++box) {
        selectItems[box]->SetEnabled(false);
        SetBox(box, ITEM_STATE_NONE);
    }
}

// A tap works out the next state from the current one. For a box that holds "key", the first tap
// gives "key_use", the second "key_up", and the third an empty word with index -1. A tap on
// another box starts again at "use" there.
void UIItem::ChangeItemState(int boxNum, const std::string& state) {
    const std::string& item = itemBoxStates.at(boxNum);
    std::string next = state;
    if (state != ITEM_STATE_NONE && state != ITEM_STATE_USE && state != ITEM_STATE_UP) {
        if (boxNum != prevItemSelectBox)
            next = ITEM_STATE_USE;
        else
            next = IsItemStateUp() ? "" : ITEM_STATE_UP;
    }

    const bool selected = next == ITEM_STATE_USE || next == ITEM_STATE_UP;
    itemSelectState = selected ? item + '_' + next : next;
    prevItemSelectBox = selected ? boxNum : -1;
    // Index -1 matches no box, so clearing the selection switches off every frame.
    for (int box = 0; const Ref<Image>& frame : selectItems)
        frame->SetEnabled(box++ == prevItemSelectBox);
}

void UIItem::ItemButtonActive(bool active) const {
    for (const Ref<Image>& cover : disabledItems)
        cover->SetEnabled(!active);
}

bool UIItem::IsItemInventory(const std::string& itemName) const {
    return !itemName.empty() && std::ranges::any_of(itemBoxStates, [&](const std::string& held) {
        return held != ITEM_STATE_NONE && Contains(held, itemName);
    });
}

bool UIItem::IsItemSelect(const std::string& itemName) const {
    return !itemName.empty() && Contains(SelectedItem(), itemName);
}

bool UIItem::IsItemStateUse() const {
    return itemSelectState.ends_with("_use");
}

bool UIItem::IsItemStateUp() const {
    return itemSelectState.ends_with("_up");
}

std::string UIItem::SelectedItem() const {
    return prevItemSelectBox < 0 ? "" : itemBoxStates[prevItemSelectBox];
}
