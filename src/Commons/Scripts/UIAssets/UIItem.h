#pragma once

#include "Commons/Scripts/EngineNames.h"

/// The item bar. Boxes fill in order of arrival and keep their places. Taps on one box go round: selected for use,
/// enlarged, not selected.
class UIItem : public Component {
public:
    static constexpr const char* ITEM_STATE_NONE = "None";
    static constexpr const char* ITEM_STATE_USE = "use";
    static constexpr const char* ITEM_STATE_UP = "up";

    std::vector<Ref<Button>> itemBoxList;
    /// For each box, the name of its item or "None".
    std::vector<std::string> itemBoxStates;
    /// The selected item's name followed by "_use" or "_up"; empty or "None" if there is none.
    std::string itemSelectState;

    void Load(Fields& fields) override;

    void Init();
    /// Puts the item into the first empty box. Nothing happens if there is none, nor if the scene has no such item:
    /// that is logged as an error.
    void ItemEnable(const std::string& itemName, bool itemUse);
    /// Takes the item out, which also clears any selection.
    void ItemDisable(const std::string& itemName);
    void ItemAllReset();
    /// Sets the selection to one of the three states; any other word is a tap, which advances it.
    void ChangeItemState(int boxNum, const std::string& state);
    /// While the bar is not active, a cover lies over every box.
    void ItemButtonActive(bool active) const;

    /// Both also accept a part of an item's name. An empty name matches nothing, and neither do the words that stand
    /// for an empty box or no selection.
    bool IsItemInventory(const std::string& itemName) const;
    bool IsItemSelect(const std::string& itemName) const;
    bool IsItemStateUse() const;
    bool IsItemStateUp() const;
    /// Empty if nothing is selected.
    std::string SelectedItem() const;

private:
    void SetBox(std::size_t box, const std::string& itemName);

    /// For each box: the item's picture, the frame of the selection, and the cover.
    std::vector<Ref<Image>> useItems;
    std::vector<Ref<Image>> selectItems;
    std::vector<Ref<Image>> disabledItems;
    /// The selected box, or -1.
    int prevItemSelectBox = -1;
};
