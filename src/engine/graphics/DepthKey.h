#pragma once

#include <compare>
#include <cstddef>
#include <vector>

namespace engine {

class SceneObject;

/// Sorts objects from back to front: by falling z, and then in tree order.
class DepthKey {
public:
    DepthKey(const SceneObject& object, float z);

    auto operator<=>(const DepthKey&) const = default; // NOLINT(modernize-use-nullptr): nothing to replace.

private:
    float nearness;
    std::vector<std::ptrdiff_t> path; ///< The index of each step down from the root.
};

} // namespace engine
