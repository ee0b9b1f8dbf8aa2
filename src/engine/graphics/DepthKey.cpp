/*
 * Negates z so that ascending keys run from far to near, and records child indices, so that a
 * parent's shorter path sorts before its children's.
 */
#include "engine/graphics/DepthKey.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

DepthKey::DepthKey(const SceneObject& object, float z) : nearness(-z) {
    for (const SceneObject* step = &object; step->Parent(); step = step->Parent()) {
        const auto& siblings = step->Parent()->Children();
        const auto place = std::ranges::find(siblings, step, [](const auto& sibling) { return sibling.get(); });
        // The climb meets the deepest step first, so each goes in front.
        path.insert(path.begin(), place - siblings.begin());
    }
}

} // namespace engine
