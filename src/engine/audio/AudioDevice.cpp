/*
 * Keeps the time of a voice without making sound: its position is worked out on demand from a
 * mark, the real time since then and the pitch.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Clock.h"

#include <cmath>

namespace engine {

Voice::Voice(const AudioClip& clip, const VoiceSettings& settings, double startSeconds)
    : settings(settings), length(clip.Length()), markPosition(std::max(startSeconds, 0.0)),
      markTime(Clock::Get().RealNow()) {}

// The position must be taken before the mark time and pitch change. A voice 2 s in that goes from
// pitch 1 to 2 is at 4 s one second later.
void Voice::Configure(const VoiceSettings& changed) {
    markPosition = Voice::Position();
    markTime = Clock::Get().RealNow();
    settings = changed;
}

bool Voice::IsPlaying() const {
    return (settings.loop && !IsReadable()) || Voice::Position() < length;
}

// The guard also keeps fmod from dividing by a zero length. At 9 s played, a 4 s loop stands at 1,
// while a single playing stays at 4 and so counts as ended.
double Voice::Position() const {
    if (!IsReadable())
        return 0;
    const double played = markPosition + (Clock::Get().RealNow() - markTime) * settings.pitch;
    return settings.loop ? std::fmod(played, length) : std::min(played, length);
}

std::unique_ptr<Voice> AudioDevice::Play(const AudioClip& clip, const VoiceSettings& settings, double startSeconds) {
    return std::make_unique<Voice>(clip, settings, startSeconds);
}

} // namespace engine
