/*
 * Turns the fields of a source into voice settings and keeps its voice in step with them. Play
 * stores the settings it used in `applied`, and each update compares them with fresh ones, so the
 * voice is configured only after a change.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Fields.h"

namespace engine {

void AudioSource::Load(Fields& fields) {
    fields.Required("clip", clip);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    fields.Optional("pan", pan);
    fields.Optional("loop", loop);
    fields.Optional("mute", mute);
    fields.Optional("autoplay", autoplay);
}

// A missing clip raises even if the source is not live; with a clip, a source that is not live
// ignores the call.
void AudioSource::Play(float startSeconds) {
    if (!clip)
        throw std::logic_error(Object().Path() + " has no clip to play");
    if (!IsLive())
        return;
    applied = Settings();
    voice = AudioDevice::Get().Play(clip, applied, startSeconds);
    // Raised last, so that listeners find the new voice in place.
    AudioDevice::Get().sourceStarted.Raise(*this);
}

void AudioSource::OnEnable() {
    if (autoplay)
        Play();
}

void AudioSource::OnUpdate() {
    if (IsPlaying() && Settings() != applied) {
        applied = Settings();
        voice->Configure(applied);
    }
}

// Out-of-range fields are limited here and keep their own values. The lowest pitch is above 0, so
// time in the clip always moves forward.
VoiceSettings AudioSource::Settings() const {
    constexpr float SLOWEST = 0.01F;
    return {.gain = mute ? 0 : std::clamp(volume, 0.0F, 1.0F),
            .pitch = std::max(pitch, SLOWEST),
            .pan = std::clamp(pan, -1.0F, 1.0F),
            .loop = loop};
}

} // namespace engine
