/*
 * Turns keyframes into the state of scene objects at a given time. Loading sorts each property's
 * keys, and both Sample and LastTime rely on that order. Applying a clip passes one time to its
 * tracks in turn, and each track writes the properties it has keys for to its target. Nothing here
 * advances time: the caller supplies it.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Tinted.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {
namespace {

template <class T>
void LoadKeys(Fields& fields, std::string_view name, Keys<T>& keys) {
    fields.Optional(name, keys);
    // A change to a scene adds its keys after those that were there.
    std::ranges::stable_sort(keys, {}, &std::pair<float, T>::first);
}

template <class T>
float LastTime(const Keys<T>& keys) {
    return keys.empty() ? 0 : keys.back().first;
}

// Needs at least one key. Before the first key its value holds, and from the last key on, the last
// one's. For keys 10 at 0 s and 20 at 2 s, time 0.5 is a share of 0.25, which InOut eases to
// 0.15625, giving 11.5625.
template <class T>
T Sample(const Keys<T>& keys, Ease ease, float time) {
    // The first key later than `time`. Of several keys at the same time the last one wins, and the
    // division below never meets a gap of zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<float, T>::first);
    if (next == keys.begin())
        return next->second;
    const auto& [lastTime, lastValue] = *std::prev(next);
    if (next == keys.end())
        return lastValue;
    return glm::mix(lastValue, next->second, Eased(ease, (time - lastTime) / (next->first - lastTime)));
}

} // namespace

void AnimationTrack::Load(Fields& fields) {
    fields.Optional("object", object);
    fields.Optional("ease", ease);
    LoadKeys(fields, "position", position);
    LoadKeys(fields, "offset", offset);
    LoadKeys(fields, "rotation", rotation);
    LoadKeys(fields, "scale", scale);
    LoadKeys(fields, "alpha", alpha);
}

float AnimationTrack::Length() const {
    return std::max({LastTime(position), LastTime(offset), LastTime(rotation), LastTime(scale), LastTime(alpha)});
}

void AnimationTrack::Apply(SceneObject& owner, float time) const {
    SceneObject& target = object ? **object : owner;
    // Depth is the order of drawing, which no clip changes.
    if (!position.empty())
        target.position = Vec3(Sample(position, ease, time), target.position.z);
    if (!offset.empty()) {
        // Taken once and kept for later plays: by then the target stands where an earlier offset
        // left it, and offsets would add up.
        home = home.value_or(Vec2(target.position));
        target.position = Vec3(*home + Sample(offset, ease, time), target.position.z);
    }
    if (!rotation.empty())
        target.rotation.z = Sample(rotation, ease, time);
    if (!scale.empty())
        target.scale = Vec3(Sample(scale, ease, time));
    if (!alpha.empty()) {
        auto* group = target.Find<CanvasGroup>();
        (group ? group->alpha : target.Get<Tinted>().color.a) = Sample(alpha, ease, time);
    }
}

void AnimationClip::Load(Fields& fields) {
    fields.Required("tracks", tracks);
    fields.Optional("loop", loop);
    // Animator wraps a looping clip's time with fmod by this length, and a length of 0 would yield
    // NaN positions.
    if (loop && Length() <= 0)
        fields.Fail("a clip that loops needs a key later than 0");
}

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks)
        length = std::max(length, track.Length());
    return length;
}

void AnimationClip::Apply(SceneObject& owner, float time) const {
    for (const AnimationTrack& track : tracks)
        track.Apply(owner, time);
}

} // namespace engine
