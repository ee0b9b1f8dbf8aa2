#pragma once

#include "engine/scene/ComponentTable.h"

namespace app {

/// Every type of component that a scene file may name.
engine::ComponentTable Components();

} // namespace app
