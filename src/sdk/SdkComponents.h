#pragma once

#include "engine/scene/ComponentTable.h"

namespace com::mirvok::orvanes {

/// Adds the SDK's components that a scene may hold, each under the name of its class.
void AddSdkComponents(engine::ComponentTable& table);

} // namespace com::mirvok::orvanes
