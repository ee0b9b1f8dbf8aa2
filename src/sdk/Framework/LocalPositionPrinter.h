#pragma once

#include "engine/core/Component.h"

namespace com::mirvok::orvanes {

/// Marks an object whose position a designer wants to watch. It does nothing in the running game.
class LocalPositionPrinter final : public engine::Component {};

} // namespace com::mirvok::orvanes
