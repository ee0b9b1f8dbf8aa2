#pragma once

#include "Commons/Scripts/Game2DAssets/DragMoveObject.h"

/// A puzzle that is cleared in the first frame in which every piece has been dragged onto its target.
class GimmicDrag : public Component {
public:
    /// Each piece with its target, in its parent's units.
    std::vector<std::pair<Ref<DragMoveObject>, Vec3>> dragGimmicSettings;
    /// How far from its target a piece may lie, on each axis.
    float errorRange = 0;
    Event<> dragClear;
    bool isClear = false;

    void Load(Fields& fields) override;

    void DragCheck();
    void DragInteractable(bool enabled) const;
    void DragActive(bool active) const;
    /// Puts the pieces back, unless the puzzle is cleared.
    void DragReset() const;

protected:
    void OnUpdate() override;
};
