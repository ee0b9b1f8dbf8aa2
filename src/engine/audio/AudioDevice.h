#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"

#include <memory>

namespace engine {

class AudioSource;

/// How a clip is played.
struct VoiceSettings {
    /// 0 to 1.
    float gain = 1;
    /// The speed of play; 2 is an octave up.
    float pitch = 1;
    /// -1 (left) to 1 (right).
    float pan = 0;
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// One playing of a clip, which ends at the latest when the voice is destroyed. This base class makes no sound and
/// keeps time by the game's clock, so that scripts behave alike with and without a sound card. A clip that cannot be
/// read lasts no time, or plays for ever at its start if it loops.
class Voice {
public:
    Voice(const AudioClip& clip, const VoiceSettings& settings, double startSeconds);
    virtual ~Voice() = default;

    virtual void Configure(const VoiceSettings& changed);
    virtual bool IsPlaying() const;
    /// Seconds into the clip.
    virtual double Position() const;

protected:
    /// Whether the clip can be heard at all.
    bool IsReadable() const { return length > 0; }

private:
    VoiceSettings settings;
    double length;
    /// Where in the clip it was when the settings last changed, and when that was.
    double markPosition;
    double markTime;
};

/// The sound output. This base class is the silent one.
class AudioDevice : public Service<AudioDevice> {
public:
    virtual ~AudioDevice() = default;

    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceSettings& settings, double startSeconds);

    /// Connects to the system's output anew if it was lost. Returns at once, and what is playing plays on.
    virtual void Reset() {}

    /// Raised whenever a source begins to play.
    Event<const AudioSource&> sourceStarted;
};

} // namespace engine
