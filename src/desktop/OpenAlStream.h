#pragma once

#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <sndfile.h>

namespace desktop {

/// One sound file on one OpenAL source, decoded about a second ahead of what is heard. It needs a current context for
/// all its life.
class OpenAlStream {
public:
    /// Throws std::runtime_error when the file cannot be decoded or no source is free.
    OpenAlStream(const std::filesystem::path& path, double startSeconds);
    OpenAlStream(const OpenAlStream&) = delete;
    OpenAlStream& operator=(const OpenAlStream&) = delete;
    ~OpenAlStream();

    /// Applies the settings and tops the queue up. False once the last sample has been played.
    bool Feed(const engine::VoiceSettings& settings);

    /// Seconds into the file.
    double Position() const;

private:
    struct Chunk {
        ALuint buffer;
        sf_count_t firstFrame;
    };

    void Apply(const engine::VoiceSettings& settings) const;
    void DropChunks(int count);
    bool QueueChunk(bool loop);

    SF_INFO format{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file;
    ALuint source = 0;
    std::deque<Chunk> queue;
    std::optional<engine::VoiceSettings> applied;
    sf_count_t nextFrame = 0;
};

} // namespace desktop
