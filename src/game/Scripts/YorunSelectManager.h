#pragma once

#include "Commons/Scripts/SelectScene.h"

/// The stage select.
class YorunSelectManager : public SelectScene {};
