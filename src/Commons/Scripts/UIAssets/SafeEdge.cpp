/*
 * Shifts a UI piece once, on creation, by the inset of its screen edge.
 */
#include "Commons/Scripts/UIAssets/SafeEdge.h"

#include "Commons/Scripts/BaseAssets/BaseExtention.h"
#include "engine/core/Fields.h"
#include "engine/ui/Rect.h"

void SafeEdge::Load(Fields& fields) {
    fields.Optional("edge", edge);
}

// A top inset of 40 lowers y by 40; a bottom inset of 20 raises it by 20.
void SafeEdge::OnCreate() {
    // The UI's y is up.
    Object().Get<Rect>().position.y += edge == Edge::Top ? -BaseExtention::TopInset() : BaseExtention::BottomInset();
}
