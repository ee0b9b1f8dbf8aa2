#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Component.h"

namespace engine {

/// A fade that is set up in the scene and played by a script. It works on its object's CanvasGroup or, if there is
/// none, on the object's image. It leaves the alpha alone until it is played or reset.
class AlphaTween : public Component {
public:
    float from = 0;
    float to = 1;
    /// In seconds.
    float duration = 1;
    Ease ease = Ease::Linear;

    void Load(Fields& fields) override;

    void PlayForward() { Play(from, to, duration); }
    void PlayReverse() { Play(to, from, duration); }
    /// Stops, and jumps to `from`.
    void Reset() { Play(from, from, 0); }

private:
    void Play(float first, float last, float seconds) const;
};

} // namespace engine
