#pragma once

#include "wander/Hands.h"

#include <random>

namespace wander {

/// If a puzzle can be pressed, reads its answer off the scene and enters that. It gives up wherever a piece is out of
/// reach, so it can never get round a lock.
void SolvePuzzleInReach(Hands& hands, std::mt19937& random);

} // namespace wander
