#pragma once

#include "desktop/OpenAlOutput.h"
#include "engine/audio/AudioDevice.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace desktop {

/// Sound through OpenAL. One thread of its own opens the output, decodes and feeds it, so that no frame ever waits for
/// any of that; the game only leaves notes for it. Without an output it says so once, and voices keep time silently.
class OpenAlDevice final : public engine::AudioDevice {
public:
    /// Called on the sound thread, at first and after the output was lost.
    using Opener = std::function<std::unique_ptr<OpenAlOutput>()>;

    explicit OpenAlDevice(Opener open = OpenAlOutput::OpenDefault);
    ~OpenAlDevice() override;

    void Reset() override;

    /// Waits until the sound thread has acted on all that was asked so far.
    void Flush();

    std::unique_ptr<engine::Voice> Play(const engine::AudioClip& clip, const engine::VoiceSettings& settings,
                                        double startSeconds) override;

private:
    struct Track;
    class TrackVoice;
    class Mixer;

    void Run(const Opener& open);
    /// Makes a change under the lock and wakes the sound thread.
    void Request(const std::function<void()>& change);

    std::mutex mutex;
    std::condition_variable signal;
    std::vector<std::shared_ptr<Track>> newTracks;
    bool resetWanted = true;
    bool quitting = false;
    unsigned requested = 1;
    unsigned served = 0;
    std::thread thread;
};

} // namespace desktop
