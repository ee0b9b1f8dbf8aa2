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
    /// Raised once the pieces, let go, fill every target but not each its own; again only after one has left a target.
    Event<> dragMiss;
    bool isClear = false;

    void Load(Fields& fields) override;

    void DragCheck();
    void DragInteractable(bool enabled) const;
    void DragActive(bool active) const;
    /// Puts the pieces back, unless the puzzle is cleared.
    void DragReset() const;

protected:
    void OnUpdate() override;

private:
    bool Near(const Vec3& at, const Vec3& target) const;

    bool missed = false;
};
