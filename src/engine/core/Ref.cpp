/*
 * Turns the use of an empty Ref into a std::logic_error that names the type it should have
 * reached.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string type = ShortTypeName(pointerType);
    type.pop_back(); // The asterisk.
    throw std::logic_error("a reference to a " + type + " is not set, or its target was destroyed");
}

} // namespace engine
