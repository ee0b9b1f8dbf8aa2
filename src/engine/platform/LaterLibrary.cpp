/*
 * Resolves a function by its name, opening the library on demand.
 */
#include "engine/platform/LaterLibrary.h"

#include <dlfcn.h>
#include <stdexcept>

namespace engine {

void* LaterLibrary::Address(const char* name) const {
    // After a failed open the handle stays null, so the next look-up tries again.
    if (!handle)
        handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* function = handle ? dlsym(handle, name) : nullptr;
    if (!function)
        throw std::runtime_error(file + " is not installed, or lacks " + name);
    return function;
}

} // namespace engine
