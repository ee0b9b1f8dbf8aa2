/*
 * Plays a generated tone through an audio source and checks the position the source reports and,
 * where there is an output, the samples that come out. The output is an OpenAL loopback device,
 * which mixes into memory and moves on only as samples are requested, so time in the tests is not
 * tied to real time. Listen drives world, device, rendering and clock in step, a tenth of a second
 * at a time. One suite runs both with and without an output, the other with one.
 */
#include "desktop/OpenAlDevice.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/LogCapture.h"
#include "engine/core/World.h"
#include "engine/storage/TemporaryFolder.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <cmath>
#include <gmock/gmock.h>
#include <sndfile.h>

namespace desktop {
namespace {

constexpr int RATE = 44100;
constexpr int TENTH = RATE / 10;

/// Two seconds of a 440 Hz tone.
void WriteTone(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO format{.samplerate = RATE, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &format);
    for (int frame = 0; frame < 2 * RATE; ++frame) {
        const auto sample = static_cast<float>(0.4 * std::sin(frame * 440 * 2 * std::numbers::pi / RATE));
        sf_writef_float(out, std::array{sample, sample}.data(), 1);
    }
    sf_close(out);
}

// Peak level of each channel, and the frequency counted on the right one.
struct Heard {
    double left = 0;
    double right = 0;
    double hertz = 0;
};

/// An audio source on a device that mixes into memory, or on no device at all.
class Audio : public testing::TestWithParam<bool> {
protected:
    Audio() {
        WriteTone(folder.Path() / "audio" / "tone.ogg");
        source.clip = engine::AudioClip("tone");
    }

    std::unique_ptr<OpenAlOutput> Open() {
        if (!GetParam())
            return nullptr;
        // The raw pointer is kept so that Listen can render from the device currently open, also
        // after a reset has opened another.
        loopback = alcLoopbackOpenDeviceSOFT(nullptr);
        const ALCint format[] = {
            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, RATE, 0};
        return std::make_unique<OpenAlOutput>(loopback, format);
    }

    /// Lets time pass, and measures the last tenth of a second.
    Heard Listen(int tenths) {
        std::vector<std::array<float, 2>> frames(TENTH);
        for (int tenth = 0; tenth < tenths; ++tenth) {
            // The flush comes before rendering so that what the update changed can be heard in
            // this tenth. The buffer is overwritten on each turn, which leaves the last tenth to
            // be measured; without an output it stays silent.
            world.Update();
            device.Flush();
            if (loopback)
                alcRenderSamplesSOFT(loopback, frames.data(), TENTH);
            clock.Advance(0.1);
        }
        device.Flush();
        Heard heard;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            heard.left = std::max<double>(heard.left, frames[i][0]);
            heard.right = std::max<double>(heard.right, frames[i][1]);
            // Each upward crossing of zero within a tenth of a second stands for 10 Hz. The 440 Hz
            // tone crosses about 44 times, and one crossing more or less at the edges explains the
            // tolerance of 10.
            heard.hertz += frames[i - 1][1] < 0 && frames[i][1] >= 0 ? 10 : 0;
        }
        return heard;
    }

    engine::LogCapture log;
    engine::TemporaryFolder folder;
    engine::Assets assets{folder.Path()};
    engine::Clock clock;
    // Stays above the device: if Open ran while the device was being constructed, an initialiser
    // further down would set the pointer back to null.
    ALCdevice* loopback = nullptr;
    OpenAlDevice device{[this] { return Open(); }};
    engine::World world;
    engine::AudioSource& source = world.Create("Speaker").Add<engine::AudioSource>();
};

TEST_P(Audio, KeepsTimeThroughPitchLoopAndReset) {
    source.Play(0.5F);
    Listen(5);
    EXPECT_NEAR(source.Position(), 1, 0.02);
    device.Reset();
    // At double pitch 0.4 seconds move the position by 0.8, from 1 to 1.8. Another 0.2 seconds
    // would lead to 2.2, past the end of the two-second clip, so playing stops.
    source.pitch = 2;
    Listen(4);
    EXPECT_NEAR(source.Position(), 1.8, 0.02);
    Listen(2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play(1);
    // 1.7 seconds at pitch 2 make 3.4, which from 1 leads to 4.4; less two rounds of the clip,
    // that is 0.4.
    Listen(17);
    EXPECT_NEAR(source.Position(), 0.4, 0.02);
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Take(engine::LogLevel::Warning).size(), GetParam() ? 0U : 1U) << "silence is announced, once";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutOutput, Audio, testing::Bool());

using Output = Audio;

// The alias gives the same fixture a second suite name, so that these tests can be instantiated
// with an output alone. Without one there would be no level or pitch to measure.
TEST_P(Output, FollowsTheSourceWhileItPlays) {
    source.loop = true;
    source.Play();
    const Heard plain = Listen(2);
    EXPECT_NEAR(plain.left, 0.4, 0.1);
    EXPECT_NEAR(plain.right, plain.left, 0.01);
    EXPECT_NEAR(plain.hertz, 440, 10);

    source.volume = 0.5F;
    source.pitch = 2;
    const Heard changed = Listen(2);
    EXPECT_NEAR(changed.left, plain.left / 2, 0.02);
    EXPECT_NEAR(changed.hertz, 880, 10);

    source.pan = 1;
    const Heard panned = Listen(2);
    EXPECT_GT(panned.right, 3 * panned.left);

    source.mute = true;
    EXPECT_LT(Listen(2).right, 0.001);
    source.mute = false;
    device.Reset();
    // 1.2 seconds at double pitch cover 2.4 seconds of the clip, so the tone has to pass the loop
    // point as well as outlive the reset with volume, pitch and pan kept.
    EXPECT_NEAR(Listen(12).right, panned.right, 0.02);
    source.Stop();
    EXPECT_LT(Listen(2).right, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Loopback, Output, testing::Values(true));

} // namespace
} // namespace desktop
