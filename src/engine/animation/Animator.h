#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

#include <map>

namespace engine {

/// Plays the clips that its scene file declares, one at a time, by name. A clip that has ended leaves everything as its
/// last keys say; deactivating the object stops it where it is.
class Animator : public Component {
public:
    std::map<std::string, AnimationClip, std::less<>> clips;
    /// The clip that plays whenever the animator becomes live, if any.
    std::string autoplay;

    void Load(Fields& fields) override;

    bool HasClip(std::string_view name) const { return clips.contains(name); }
    /// Starts a clip from its beginning. Raises if there is none of that name.
    void Play(std::string_view name);
    void Stop() { playing = nullptr; }
    /// Whether a clip is playing that will end by itself.
    bool IsBusy() const { return playing && !playing->loop; }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    const AnimationClip* playing = nullptr;
    double startTime = 0;
};

} // namespace engine
