#pragma once

#include "Commons/Scripts/EngineNames.h"

/// A plain cover that fades. Its object has an image, which catches presses while it covers, and an alpha tween.
class UIFade : public Component {
public:
    void Init(float alpha) const { Play(alpha, alpha, 0); }
    /// From `alpha` to opaque, and from `alpha` to clear.
    void FadeIn(float duration, float alpha) const { Play(alpha, 1, duration); }
    void FadeOut(float duration, float alpha) const { Play(alpha, 0, duration); }

private:
    void Play(float from, float to, float duration) const;
};
