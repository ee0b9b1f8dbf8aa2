/*
 * Polls the pieces against their targets once a frame until the puzzle is solved. DragCheck either
 * solves it, which sets isClear and ends the polling, or looks for a layout that is full but
 * wrong. The remaining methods are for outside callers and act on the whole list of pieces.
 */
#include "Commons/Scripts/Game2DAssets/GimmicDrag.h"

#include "engine/core/Fields.h"
#include "engine/input/Collider.h"
#include "engine/input/Pointer.h"

#include <algorithm>
#include <cmath>

void GimmicDrag::Load(Fields& fields) {
    fields.Required("dragGimmicSettings", dragGimmicSettings);
    fields.Required("errorRange", errorRange);
}

void GimmicDrag::OnUpdate() {
    if (!isClear)
        DragCheck();
}

// Tests a box, not a distance: with errorRange 0.5, an offset of (0.5, 0.5, 0) passes and (0.6, 0,
// 0) fails. The z axis counts too.
bool GimmicDrag::Near(const Vec3& at, const Vec3& target) const {
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(at[axis] - target[axis]) > errorRange)
            return false;
    return true;
}

void GimmicDrag::DragCheck() {
    const auto onOwn = [this](const auto& setting) { return Near(setting.first->Object().position, setting.second); };
    if (!std::ranges::all_of(dragGimmicSettings, onOwn)) {
        // Every target covered by some piece: the layout is complete, and wrong.
        const bool filled = std::ranges::all_of(dragGimmicSettings, [this](const auto& slot) {
            return std::ranges::any_of(dragGimmicSettings, [&](const auto& setting) {
                return Near(setting.first->Object().position, slot.second);
            });
        });
        if (!filled)
            missed = false;
        else if (!missed && !engine::Pointer::Get().IsBusy()) {
            // Latched so that a wrong layout left lying does not raise dragMiss again in the next
            // frame.
            missed = true;
            dragMiss.Raise();
        }
        return;
    }
    // Set before dragClear is raised, so a listener that calls DragReset leaves the solved pieces
    // where they are.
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
