#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

#include <functional>
#include <vector>

namespace engine {

class CanvasGroup;
class SceneObject;
class Tinted;

/// Each of these moves a value from what it is now to `to`, over that many seconds of game time. A tween takes over
/// from one that is running on the same value. It runs on while its target is hidden, ends with its target, and has
/// arrived by the time an equally long wait resumes.
void TweenAlpha(Tinted& target, float to, float seconds, Ease ease = Ease::Out);
void TweenColor(Tinted& target, Color to, float seconds, Ease ease = Ease::Out);
/// The group takes no presses meanwhile.
void TweenAlpha(CanvasGroup& target, float to, float seconds, Ease ease = Ease::Out);
/// The object's place within its parent.
void TweenPosition(SceneObject& target, Vec3 to, float seconds, Ease ease = Ease::Out);

/// The running tweens, at most one for each target.
class Tweens : public Service<Tweens> {
public:
    /// `apply` is given the eased progress, now and in every frame: from 0 up to exactly 1, which is its last call.
    void Start(const Tracked& target, float seconds, Ease ease, std::function<void(float progress)> apply);

    /// Called once a frame, before the routines.
    void Step();
    bool IsBusy() const { return !tweens.empty(); }

private:
    struct Tween {
        Ref<const Tracked> target;
        double start;
        double end;
        Ease ease;
        std::function<void(float)> apply;
    };

    std::vector<Tween> tweens;
};

} // namespace engine
