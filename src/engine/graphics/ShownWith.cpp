#include "engine/graphics/ShownWith.h"

#include "engine/core/Fields.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine {

void ShownWith::Load(Fields& fields) {
    fields.Required("object", object);
    fields.Optional("opposite", opposite);
    if (!Object().Find<SpriteRenderer>())
        fields.Fail("ShownWith needs a SpriteRenderer beside it");
}

void ShownWith::OnUpdate() {
    const bool shown = object && object->IsActive() != opposite;
    auto& renderer = Object().Get<SpriteRenderer>();
    if (renderer.IsEnabled() != shown)
        renderer.SetEnabled(shown);
}

} // namespace engine
