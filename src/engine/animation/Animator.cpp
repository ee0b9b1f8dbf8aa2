/*
 * Plays one clip at a time by applying it, in each update, at the game time that has passed since
 * Play. `playing` points into `clips`, so that map must not lose the entry while its clip runs.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"

#include <cmath>

namespace engine {

void Animator::Load(Fields& fields) {
    fields.Required("clips", clips);
    if (fields.Optional("autoplay", autoplay) && !HasClip(autoplay))
        fields.Fail("there is no clip " + autoplay + " to play");
}

void Animator::Play(std::string_view name) {
    const auto found = clips.find(name);
    if (found == clips.end())
        throw std::invalid_argument(Object().Path() + " has no clip " + std::string(name));
    // Checked after the name, so a wrong name raises even on an animator that is not live.
    if (!IsLive())
        return;
    playing = &found->second;
    startTime = Clock::Get().Now();
    // Shows the clip's start at once instead of an update later.
    OnUpdate();
}

void Animator::OnEnable() {
    if (!autoplay.empty())
        Play(autoplay);
}

void Animator::OnUpdate() {
    // Taken out first, so that a clip which raises does so only once.
    const AnimationClip* clip = std::exchange(playing, nullptr);
    if (!clip)
        return;
    const Clock& clock = Clock::Get();
    const double length = clip->Length();
    const bool ended = !clip->loop && clock.Reached(startTime + length);
    // An ended clip is applied at exactly its length, so a late frame still lands on the last
    // keys. A looping clip of 2 seconds is applied at 1 when 5 have passed.
    clip->Apply(Object(), static_cast<float>(ended ? length : std::fmod(clock.Now() - startTime, length)));
    playing = ended ? nullptr : clip;
}

} // namespace engine
