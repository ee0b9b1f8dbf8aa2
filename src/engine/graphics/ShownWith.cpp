/*
 * Switches the sprite renderer beside it on or off at each update to match another object's state.
 * Load insists on that renderer, as OnUpdate relies on it.
 */
#include "engine/graphics/ShownWith.h"

#include "engine/core/Fields.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine {

void ShownWith::Load(Fields& fields) {
    fields.Required("object", object);
    fields.Optional("opposite", opposite);
    fields.Optional("drawn", drawn);
    if (!Object().Find<SpriteRenderer>())
        fields.Fail("ShownWith needs a SpriteRenderer beside it");
}

void ShownWith::OnUpdate() {
    bool there = object && object->IsActive();
    if (there && drawn) {
        const auto* own = object->Find<SpriteRenderer>();
        there = own && own->IsEnabled();
    }
    // Once the other object is gone the sprite is hidden, with `opposite` or without.
    const bool shown = object && there != opposite;
    auto& renderer = Object().Get<SpriteRenderer>();
    if (renderer.IsEnabled() != shown)
        renderer.SetEnabled(shown);
}

} // namespace engine
