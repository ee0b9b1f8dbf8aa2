/*
 * Reads the area of a press and keeps the collider in the roster while it is enabled.
 */
#include "engine/input/Collider.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/graphics/Box.h"
#include "engine/graphics/Roster.h"

namespace engine {
namespace {

// The flag is static and would otherwise carry over into the next run.
const WhenRunEnds FORGET([] { Collider::hitTriggers = false; });

} // namespace

void Collider::Load(Fields& fields) {
    if (Box box; fields.Optional("box", box)) {
        center = PageToWorld(box.Middle());
        size = box.Size() / PIXELS_PER_UNIT;
    }
    // Read after the box, so these override it.
    fields.Optional("center", center);
    fields.Optional("size", size);
    fields.Optional("trigger", trigger);
}

void Collider::OnEnable() {
    Roster<Collider>::Join(*this);
}

void Collider::OnDisable() {
    Roster<Collider>::Leave(*this);
}

} // namespace engine
