#pragma once

#include "engine/assets/Picture.h"
#include "engine/core/SceneObject.h"

namespace engine {

/// Gives an object what its part of a picture asks for: a collider for its tap area, and a renderer even if it draws
/// nothing, since a script may give it a sprite later.
void AddDrawnComponents(SceneObject& object, const Picture& picture, const PictureObject& drawn);

} // namespace engine
