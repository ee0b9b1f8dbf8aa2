#pragma once

#include "Commons/Scripts/SelectScene.h"

/// A stage select needs nothing but its scene file.
class SampleSelectManager : public SelectScene {};
