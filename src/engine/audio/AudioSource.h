#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays one clip at a time. The fields may be changed while it plays, and are heard from the next frame on. It falls
/// silent when it is disabled, deactivated or destroyed, and pays no heed to the time scale.
class AudioSource : public Component {
public:
    AudioClip clip;
    /// 0 to 1.
    float volume = 1;
    float pitch = 1;
    /// -1 (left) to 1 (right).
    float pan = 0;
    bool loop = false;
    /// A muted source plays on unheard.
    bool mute = false;
    /// Plays whenever it becomes live.
    bool autoplay = false;

    void Load(Fields& fields) override;

    /// Starts the clip that many seconds in, in place of whatever was playing. Raises if there is no clip.
    void Play(float startSeconds = 0);
    void Stop() { voice.reset(); }
    bool IsPlaying() const { return voice && voice->IsPlaying(); }
    /// Seconds into the clip; 0 when it is not playing.
    float Position() const { return IsPlaying() ? static_cast<float>(voice->Position()) : 0; }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    VoiceSettings Settings() const;

    std::unique_ptr<Voice> voice;
    VoiceSettings applied;
};

} // namespace engine
