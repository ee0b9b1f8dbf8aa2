#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Placement.h"

#include <functional>

namespace engine {

class Visual;

/// The root of a UI, drawn over the world in tree order and measured in page pixels. It is scaled so that the page
/// just fits the screen, and then grows in one direction to cover all of it.
class Canvas : public Component {
public:
    /// The outermost canvas on `object` or above it, or null.
    static const Canvas* Above(const SceneObject& object);
    /// Where an object under a canvas lies at rest, active or not.
    static Placement Locate(const SceneObject& object);

    enum class Purpose { Drawing, Presses };
    using Visitor = std::function<void(Visual&, const Placement&)>;
    /// Visits the live visuals of all canvases, back to front.
    static void VisitAll(Purpose purpose, const Visitor& visitor);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
