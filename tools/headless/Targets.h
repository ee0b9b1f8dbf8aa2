#pragma once

#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace headless {

/// Something that a press can reach now, with a pixel that reaches it.
struct Target {
    std::string name;
    engine::Vec2 pixel;
};

/// Front to back.
std::vector<Target> ReachableTargets();

/// A pixel at which a press reaches the object of that name, which may be led by those of some of its ancestors:
/// "Menu/Close". Of several, the frontmost is taken. Raises, naming what is in the way, if there is no such pixel.
engine::Vec2 PixelReaching(const std::string& name);

/// The same for one particular object.
engine::Vec2 PixelReaching(const engine::SceneObject& object);

} // namespace headless
