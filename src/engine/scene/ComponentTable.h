#pragma once

#include "engine/core/Component.h"

#include <map>

namespace engine {

/// The component types that scene files may name.
class ComponentTable {
public:
    /// A later entry replaces an earlier one of the same name.
    template <std::derived_from<Component> T>
    void Add(std::string name) {
        constructors[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    /// A new component of the type of that name, or null.
    std::unique_ptr<Component> Make(std::string_view name) const {
        const auto found = constructors.find(name);
        return found == constructors.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> constructors;
};

/// Adds the engine's own components, each under the name of its class.
void AddEngineComponents(ComponentTable& table);

} // namespace engine
