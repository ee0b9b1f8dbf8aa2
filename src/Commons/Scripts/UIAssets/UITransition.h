#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/ui/TransitionEffect.h"

/// The panel that covers the whole screen between places. It catches every press from the start of Show to the end of
/// Hide. Durations are in seconds.
class UITransition : public Component {
public:
    Ref<engine::TransitionEffect> transitionEffect;
    Ref<Image> transitionImage;

    /// `value` runs from 0, clear, to 1, fully covering.
    void Init(float value);
    Routine Show(float duration) const;
    Routine Hide(float duration) const;
};
