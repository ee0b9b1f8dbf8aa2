#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/SceneObject.h"

#include <optional>
#include <vector>

namespace engine {

class Fields;

/// Values by their time in seconds, earliest first.
template <class T>
using Keys = std::vector<std::pair<float, T>>;

/// What a clip does to one object. A property without keys is left alone.
struct AnimationTrack {
    /// The animator's own object when not given.
    std::optional<Ref<SceneObject>> object;
    Keys<Vec2> position;
    /// Like `position`, but counted from where the object stood when it was first animated.
    Keys<Vec2> offset;
    /// Degrees, anticlockwise.
    Keys<float> rotation;
    Keys<float> scale;
    /// Of the object's CanvasGroup or, if there is none, of its sprite, image or label.
    Keys<float> alpha;
    /// From each key to the next.
    Ease ease = Ease::InOut;

    void Load(Fields& fields);
    float Length() const;
    void Apply(SceneObject& owner, float time) const;

private:
    mutable std::optional<Vec2> home;
};

/// A keyframed movement of one or more objects, as long as its latest key.
struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    bool loop = false;

    void Load(Fields& fields);
    float Length() const;
    void Apply(SceneObject& owner, float time) const;
};

} // namespace engine
