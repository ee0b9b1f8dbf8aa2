#include "desktop/OpenAlDevice.h"

#include "desktop/OpenAlStream.h"
#include "engine/core/Log.h"

#include <atomic>
#include <list>
#include <optional>
#include <utility>

namespace desktop {
namespace {

/// Well inside the second that a stream has queued, and about how stale a voice's position can be.
constexpr std::chrono::milliseconds FEED_INTERVAL{100};

} // namespace

/// What a voice and the sound thread share.
struct OpenAlDevice::Track {
    enum class State { Playing, Ended, Unheard };

    std::filesystem::path file;
    /// Guarded by the device's mutex.
    engine::VoiceSettings settings;
    std::atomic<double> position = 0;
    std::atomic<State> state = State::Playing;
};

/// The game's end of a track. A track that cannot be heard falls back on the silent voice's timekeeping.
class OpenAlDevice::TrackVoice final : public engine::Voice {
public:
    TrackVoice(OpenAlDevice& device, const engine::AudioClip& clip, const engine::VoiceSettings& settings, double start)
        : Voice(clip, settings, start), device(device) {
        if (!IsReadable()) {
            track->state = Track::State::Unheard;
            return;
        }
        track->file = clip.File();
        track->settings = settings;
        track->position = Voice::Position();
        device.Request([&] { device.newTracks.push_back(track); });
    }
    ~TrackVoice() override {
        device.Request([&] { track->state = Track::State::Ended; });
    }

    void Configure(const engine::VoiceSettings& changed) override {
        Voice::Configure(changed);
        device.Request([&] { track->settings = changed; });
    }
    bool IsPlaying() const override { return IsUnheard() ? Voice::IsPlaying() : track->state != Track::State::Ended; }
    double Position() const override { return IsUnheard() ? Voice::Position() : track->position.load(); }

private:
    bool IsUnheard() const { return track->state == Track::State::Unheard; }

    OpenAlDevice& device;
    std::shared_ptr<Track> track = std::make_shared<Track>();
};

/// The sound thread's own state: the output, and a stream for each track.
class OpenAlDevice::Mixer {
public:
    bool IsIdle() const { return channels.empty(); }

    /// The part of a round that needs the device's lock.
    void Collect(std::vector<std::shared_ptr<Track>> tracks) {
        for (auto& track : tracks)
            channels.emplace_back().track = std::move(track);
        for (Channel& channel : channels)
            channel.settings = channel.track->settings;
    }

    /// Opens an output if one is wanted and missing, or has just been lost. Tracks go on from where they were.
    void Connect(const Opener& open, bool wanted) {
        // A machine that never had one is not asked again: its drivers fill the terminal with complaints each time.
        if (output ? output->IsConnected() : !wanted || (saidSilent && !hadOutput))
            return;
        for (Channel& channel : channels)
            channel.stream.reset();
        output.reset();
        output = open();
        hadOutput |= output != nullptr;
        if (!output && !std::exchange(saidSilent, true))
            engine::LogNotice("There is no sound device, so the game runs silent");
    }

    void Feed() {
        channels.remove_if([this](Channel& channel) { return !Feed(channel); });
        if (output)
            output->SetMixing(!channels.empty());
    }

private:
    struct Channel {
        std::shared_ptr<Track> track;
        engine::VoiceSettings settings;
        std::optional<OpenAlStream> stream;
    };

    /// False when the channel is done with.
    bool Feed(Channel& channel) const {
        Track& track = *channel.track;
        if (track.state == Track::State::Ended)
            return false;
        try {
            if (output && !channel.stream)
                channel.stream.emplace(track.file, track.position);
        } catch (const std::runtime_error& error) {
            engine::LogNotice(error.what());
        }
        if (!channel.stream || !channel.stream->Feed(channel.settings)) {
            track.state = channel.stream ? Track::State::Ended : Track::State::Unheard;
            return false;
        }
        track.position = channel.stream->Position();
        return true;
    }

    std::unique_ptr<OpenAlOutput> output;
    std::list<Channel> channels;
    bool hadOutput = false;
    bool saidSilent = false;
};

OpenAlDevice::OpenAlDevice(Opener open) : thread(&OpenAlDevice::Run, this, std::move(open)) {}

OpenAlDevice::~OpenAlDevice() {
    Request([this] { quitting = true; });
    thread.join();
}

void OpenAlDevice::Reset() {
    Request([this] { resetWanted = true; });
}

void OpenAlDevice::Flush() {
    Request([] {});
    std::unique_lock lock(mutex);
    signal.wait(lock, [this] { return served == requested; });
}

std::unique_ptr<engine::Voice> OpenAlDevice::Play(const engine::AudioClip& clip, const engine::VoiceSettings& settings,
                                                  double startSeconds) {
    return std::make_unique<TrackVoice>(*this, clip, settings, startSeconds);
}

void OpenAlDevice::Request(const std::function<void()>& change) {
    const std::scoped_lock lock(mutex);
    change();
    ++requested;
    signal.notify_all();
}

void OpenAlDevice::Run(const Opener& open) {
    Mixer mixer;
    std::unique_lock lock(mutex);
    while (!quitting) {
        const unsigned serving = requested;
        const bool reset = std::exchange(resetWanted, false);
        mixer.Collect(std::exchange(newTracks, {}));

        lock.unlock();
        mixer.Connect(open, reset);
        mixer.Feed();
        lock.lock();

        served = serving;
        signal.notify_all();
        const auto asked = [this] { return requested != served; };
        if (mixer.IsIdle())
            signal.wait(lock, asked);
        else
            signal.wait_for(lock, FEED_INTERVAL, asked);
    }
}

} // namespace desktop
