/*
 * Looks up map items by key and raises content errors that say where the value was written.
 */
#include "engine/core/Value.h"

#include <fmt/core.h>

namespace engine {

const Value* Value::Find(std::string_view key) const {
    // Each key shares its index with its item. Of duplicate keys the first wins.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].text == key)
            return &items[i];
    return nullptr;
}

void Value::Fail(std::string_view reason) const {
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "scene", line, reason));
}

} // namespace engine
