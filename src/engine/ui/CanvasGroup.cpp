/*
 * Multiplies its alpha into the placement that the subtree inherits, and narrows what can be
 * pressed or used there.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Placement.h"

namespace engine {

void CanvasGroup::Load(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
}

void CanvasGroup::Adjust(Placement& placement) const {
    // The group holds one reference itself, so more than one means a fade is running.
    const bool fadingOut = fades.use_count() > 1 && fadingTo < alpha;
    placement.tint.a *= alpha;
    placement.takesPresses = placement.takesPresses && alpha > 0 && !fadingOut;
    placement.interactable = placement.interactable && interactable;
}

} // namespace engine
