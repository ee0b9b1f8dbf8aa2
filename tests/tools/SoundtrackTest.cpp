#include "bake/Wave.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace bake {
namespace {

/// Measures the game's own sounds, as they were baked.
class SoundtrackTest : public testing::Test {
protected:
    static Wave Baked(const std::string& name) { return Wave::Read(fs::path(YORUN_BAKED_AUDIO) / (name + ".ogg")); }

    /// The least length of each piece, in seconds. Every other sound is an effect.
    const std::map<std::string, double> pieces{{"title", 60}, {"stage", 120}, {"wakai", 60}, {"bgs", 60}};
};

TEST_F(SoundtrackTest, PiecesAreLongAndLoopWithoutGapOrClick) {
    for (const auto& [name, seconds] : pieces) {
        SCOPED_TRACE(name);
        const Wave wave = Baked(name);
        ASSERT_GE(wave.Seconds(), seconds);

        // A click is a step across the seam far steeper than any in the 10 ms on either side of it.
        constexpr int side = Wave::rate / 100 * Wave::channels;
        const auto start = wave.Samples().begin(), end = wave.Samples().end();
        float steepest = 0;
        for (const auto stretch : {start, end - side})
            for (int i = Wave::channels; i < side; ++i)
                steepest = std::max(steepest, std::abs(stretch[i] - stretch[i - Wave::channels]));
        for (int channel = 0; channel < Wave::channels; ++channel)
            EXPECT_LE(std::abs(start[channel] - end[channel - Wave::channels]), 2 * steepest);

        const auto audible = [](float sample) { return std::abs(sample) > 0.001f; };
        EXPECT_TRUE(std::any_of(end - side, end, audible));
        EXPECT_TRUE(std::any_of(start, start + side, audible));
    }
}

TEST_F(SoundtrackTest, TheTitleTurnsRoundOnItsLastBarLine) {
    // Its score makes abc2midi write a conductor's track that is a bar too long.
    EXPECT_NEAR(Baked("title").Seconds(), 3 * 60 * (33 / 76.0 + 1 / 66.0 + 3 / 70.0 + 1 / 62.0), 0.01);
}

TEST_F(SoundtrackTest, EveryEffectIsHeardOverTheMusicAndNothingClips) {
    double music = -100;
    for (const auto& [name, seconds] : pieces) {
        const Wave wave = Baked(name);
        const double loudness = wave.Loudness(wave.Seconds());
        EXPECT_GT(loudness, -36) << name;
        EXPECT_LT(wave.PeakDecibels(), -6) << name;
        music = std::max(music, loudness);
    }
    for (const auto& source : fs::directory_iterator("content/audio")) {
        const std::string name = source.path().stem();
        if (pieces.contains(name))
            continue;
        const Wave wave = Baked(name);
        EXPECT_GT(wave.Loudness(0.2), music) << name;
        EXPECT_LT(wave.PeakDecibels(), -1) << name;
    }
}

TEST_F(SoundtrackTest, EffectsThatStartTwiceInOneFrameHaveRoomForIt) {
    for (const char* name : {"btn_tap", "btn_close", "upscreen"})
        EXPECT_LT(Baked(name).PeakDecibels(), -7) << name;
}

} // namespace
} // namespace bake
