#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/ui/TransitionEffect.h"

/// The panel that covers the whole screen between places. It catches every press from the start of Show to the end of
/// Hide. Durations are in seconds.
///
/// Hide ends, and lets presses through, as soon as what the player can plainly see again can be pressed: once its
/// opaque clouds have drawn back into the top of the screen. They drift off it on their own in what is left of the
/// duration, so that whoever awaits Hide unblocks the scene while it is still being uncovered.
class UITransition : public Component {
public:
    Ref<engine::TransitionEffect> transitionEffect;
    Ref<Image> transitionImage;

    /// `value` runs from 0, clear, to 1, fully covering.
    void Init(float value);
    Routine Show(float duration) const;
    Routine Hide(float duration) const;
    /// Whether its opaque clouds still reach below the top of the screen, over what can be pressed.
    bool Covers() const;
};
