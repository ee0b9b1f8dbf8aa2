#include "Commons/Scripts/Game2DAssets/GimmicDrag.h"

#include "engine/core/Fields.h"
#include "engine/input/Collider.h"

#include <cmath>

void GimmicDrag::Load(Fields& fields) {
    fields.Required("dragGimmicSettings", dragGimmicSettings);
    fields.Required("errorRange", errorRange);
}

void GimmicDrag::OnUpdate() {
    if (!isClear)
        DragCheck();
}

void GimmicDrag::DragCheck() {
    for (const auto& [piece, target] : dragGimmicSettings)
        for (int axis = 0; axis < 3; ++axis)
            if (std::abs(piece->Object().position[axis] - target[axis]) > errorRange)
                return;
    isClear = true;
    for (const auto& [piece, target] : dragGimmicSettings)
        piece->Object().Get<Collider>().SetEnabled(false);
    dragClear.Raise();
}

void GimmicDrag::DragInteractable(bool enabled) const {
    for (const auto& [piece, target] : dragGimmicSettings) {
        piece->Object().Get<Collider>().SetEnabled(enabled);
        piece->dragPause = !enabled;
    }
}

void GimmicDrag::DragActive(bool active) const {
    for (const auto& [piece, target] : dragGimmicSettings)
        piece->Object().SetActive(active);
}

void GimmicDrag::DragReset() const {
    if (!isClear)
        for (const auto& [piece, target] : dragGimmicSettings)
            piece->DragResetPosition();
}
