/*
 * Loads the optional colour, for derived visuals to build on.
 */
#include "engine/graphics/Tinted.h"

#include "engine/core/Fields.h"

namespace engine {

void Tinted::Load(Fields& fields) {
    fields.Optional("color", color);
}

} // namespace engine
