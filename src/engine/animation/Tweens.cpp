/*
 * Runs timed changes of alpha, colour and position. Each helper captures the present value and
 * hands Tweens::Start a function that sets the target for a given progress. Start calls it once at
 * once and keeps it if time is left; Step then calls it until the end is reached or the target is
 * gone.
 */
#include "engine/animation/Tweens.h"

#include "engine/core/Clock.h"
#include "engine/graphics/Tinted.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>
#include <glm/common.hpp>

namespace engine {

void TweenAlpha(Tinted& target, float to, float seconds, Ease ease) {
    Tweens::Get().Start(target, seconds, ease, [&target, from = target.color.a, to](float progress) {
        target.color.a = std::lerp(from, to, progress);
    });
}

void TweenColor(Tinted& target, Color to, float seconds, Ease ease) {
    Tweens::Get().Start(target, seconds, ease, [&target, from = target.color, to](float progress) {
        target.color = {std::lerp(from.r, to.r, progress), std::lerp(from.g, to.g, progress),
                        std::lerp(from.b, to.b, progress), std::lerp(from.a, to.a, progress)};
    });
}

void TweenAlpha(CanvasGroup& target, float to, float seconds, Ease ease) {
    // `fading` is held only for its lifetime, which ends when the tween is dropped. It is taken
    // before Start removes an earlier tween of this group, so the two overlap.
    Tweens::Get().Start(target, seconds, ease,
                        [&target, from = target.alpha, to, fading = target.BeginFade(to)](float progress) {
                            target.alpha = std::lerp(from, to, progress);
                        });
}

void TweenPosition(SceneObject& target, Vec3 to, float seconds, Ease ease) {
    Tweens::Get().Start(target, seconds, ease, [&target, from = target.position, to](float progress) {
        target.position = glm::mix(from, to, progress);
    });
}

void Tweens::Start(const Tracked& target, float seconds, Ease ease, std::function<void(float)> apply) {
    // Matched by target, not by property: a TweenColor also replaces a TweenAlpha on the same
    // Tinted.
    std::erase_if(tweens, [&](const Tween& tween) { return tween.target.Get() == &target; });
    // Without a positive duration this is the only call, and nothing is stored.
    apply(seconds > 0 ? 0 : 1);
    const double now = Clock::Get().Now();
    if (seconds > 0)
        tweens.push_back({target, now, now + seconds, ease, std::move(apply)});
}

void Tweens::Step() {
    const Clock& clock = Clock::Get();
    std::erase_if(tweens, [&](const Tween& tween) {
        // Must come first, as `apply` holds a plain reference to the target. `apply` must not
        // start a tween either, since that would change the vector during this walk.
        if (!tween.target)
            return true;
        const bool arrived = clock.Reached(tween.end);
        const auto time = static_cast<float>((clock.Now() - tween.start) / (tween.end - tween.start));
        // Half a second into a 2 second tween, Out turns 0.25 into 0.4375, so an alpha going from
        // 1 to 0 is at 0.5625. On arrival the progress is exactly 1, however far the frame
        // overshot.
        tween.apply(arrived ? 1 : Eased(tween.ease, time));
        return arrived;
    });
}

} // namespace engine
