#pragma once

#include "Commons/Scripts/EngineNames.h"

// Pauses of the open dialogue, for something to happen on the screen. They hide the bars, which stops both typing and
// presses, and leave the blockers alone. A row's tap event starts them, on the scene controller.

/// After `duration` seconds the dialogue goes on: with `textSkip` from the next row, the window blank meanwhile, and
/// without it from the beginning of this row.
Routine TextWait(float duration, bool textSkip);

/// Covers the screen and uncovers it, in `duration` seconds each, and goes on from the next row.
Routine TextFadeWait(float duration);

/// Runs `interlude` with the window blank, and goes on from the next row as soon as it ends: the dialogue is back as
/// the screen is.
Routine TextAround(Routine interlude);
