#include "desktop/OpenAlStream.h"

#include <AL/alext.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace desktop {
namespace {

constexpr sf_count_t CHUNK_FRAMES = 8192;
constexpr std::size_t QUEUED_CHUNKS = 6;
/// How far each loudspeaker stands from straight ahead, in radians.
constexpr float SPEAKER_ANGLE = std::numbers::pi_v<float> / 6;

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

} // namespace

OpenAlStream::OpenAlStream(const std::filesystem::path& path, double startSeconds)
    : file(sf_open(path.c_str(), SFM_READ, &format), sf_close) {
    if (!file || format.channels > 2)
        throw std::runtime_error("cannot decode " + path.string());
    nextFrame = std::clamp<sf_count_t>(std::llround(startSeconds * format.samplerate), 0, format.frames);
    if (nextFrame > 0)
        sf_seek(file.get(), nextFrame, SEEK_SET);

    alGenSources(1, &source);
    if (!alIsSource(source))
        throw std::runtime_error("too many sounds at once for " + path.string());
}

OpenAlStream::~OpenAlStream() {
    alSourceStop(source);
    DropChunks(static_cast<int>(queue.size()));
    alDeleteSources(1, &source);
}

bool OpenAlStream::Feed(const engine::VoiceSettings& settings) {
    // Each change has the library work out the source's gains anew.
    if (applied != settings)
        Apply(settings);
    applied = settings;
    // The state is read first: a source that stops after this is caught next time, with all its chunks counted as
    // played, and so nothing is ever heard twice.
    const bool running = SourceValue(source, AL_SOURCE_STATE) == AL_PLAYING;
    DropChunks(SourceValue(source, AL_BUFFERS_PROCESSED));
    while (queue.size() < QUEUED_CHUNKS && QueueChunk(settings.loop)) {
    }
    if (!running && !queue.empty())
        alSourcePlay(source);
    return !queue.empty();
}

double OpenAlStream::Position() const {
    if (queue.empty() || format.frames == 0)
        return 0;
    const sf_count_t frame = (queue.front().firstFrame + SourceValue(source, AL_SAMPLE_OFFSET)) % format.frames;
    return static_cast<double>(frame) / format.samplerate;
}

void OpenAlStream::Apply(const engine::VoiceSettings& settings) const {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);

    // A mono sound moves between the loudspeakers; the channels of a stereo sound close up towards one of them.
    const float angle = settings.pan * SPEAKER_ANGLE;
    alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    const std::array counterclockwise{std::min(SPEAKER_ANGLE, SPEAKER_ANGLE - 2 * angle),
                                      std::max(-SPEAKER_ANGLE, -SPEAKER_ANGLE - 2 * angle)};
    alSourcefv(source, AL_STEREO_ANGLES, counterclockwise.data());
}

void OpenAlStream::DropChunks(int count) {
    for (; count > 0; --count) {
        ALuint buffer = queue.front().buffer;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        queue.pop_front();
    }
}

bool OpenAlStream::QueueChunk(bool loop) {
    // Sixteen bits are as many as the files hold, and the queued second takes half the memory of floats.
    std::vector<short> samples(static_cast<std::size_t>(CHUNK_FRAMES * format.channels));
    sf_count_t frames = sf_readf_short(file.get(), samples.data(), CHUNK_FRAMES);
    if (frames == 0 && loop && sf_seek(file.get(), 0, SEEK_SET) == 0) {
        nextFrame = 0;
        frames = sf_readf_short(file.get(), samples.data(), CHUNK_FRAMES);
    }
    if (frames <= 0)
        return false;

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(frames * format.channels * sf_count_t{sizeof(short)}), format.samplerate);
    alSourceQueueBuffers(source, 1, &buffer);
    queue.push_back({buffer, nextFrame});
    nextFrame += frames;
    return true;
}

} // namespace desktop
