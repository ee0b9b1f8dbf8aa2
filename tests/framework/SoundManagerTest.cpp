/*
 * Plays music and effects by id on a booted stage, lets frames or seconds pass, and checks what
 * the SoundManager's source lists hold afterwards. Tests index these lists in the order in which
 * the sounds were started. Pauses come either through the application, after which music returns
 * with a delay, or straight from PauseBGM, after which the list is read at once.
 */
#include "StageTest.h"

namespace {

struct Sound : BootedStageTest {
    Sound() { Start(); }

    static SoundManager& Player() { return *SoundManager::instance; }
    // The default argument is evaluated at each call, so a bare Playing() reads the music list as
    // it stands then.
    static Texts Playing(const std::vector<SoundManager::Source>& sources = Player().bgmSourceList) {
        Texts ids;
        for (const SoundManager::Source& source : sources)
            if (source->IsPlaying())
                ids.push_back(source->Object().name);
        return ids;
    }
};

TEST_F(Sound, EffectsOverlapUnlessSingleAndAreCollectedOneAFrame) {
    for (const char* id : {"bell_01", "door", "bell_01", "stage"})
        Player().PlaySE(id, false);
    EXPECT_THAT(app.Warnings(), ElementsAre("This Sound is Not Found:stage"));
    EXPECT_THAT(Playing(Player().seSourceList), ElementsAre("bell_01", "door", "bell_01"));
    Player().PlaySE("bell_01", true);
    Player().StopSE("door");
    EXPECT_THAT(Playing(Player().seSourceList), ElementsAre("bell_01"));
    // The door is silent by now, but IsPlaying reports it until its source is collected, which
    // takes two frames here.
    app.Step();
    EXPECT_TRUE(Player().IsPlaying("door"));
    app.Step();
    EXPECT_FALSE(Player().IsPlaying("door"));
}

TEST_F(Sound, FadesAreLinearAndReachEverySourceOfAnId) {
    Player().PlayBGM("stage", 2, false);
    Player().PlayBGM("stage", 0, false);
    const auto sources = Player().bgmSourceList;
    EXPECT_EQ(sources[1]->volume, 1);
    app.Wait(0.5);
    EXPECT_NEAR(sources[0]->volume, 0.25, 0.02);
    app.Wait(2);
    // The 2-second fade-in is over by now, so both sources start from 1, and 0.25 s of a 1-second
    // fade leaves 0.75.
    Player().StopAllBGM("", 1);
    app.Wait(0.25);
    for (const SoundManager::Source& source : sources)
        EXPECT_NEAR(source->volume, 0.75, 0.03);
    app.Wait(1);
    EXPECT_FALSE(Player().IsPlaying("stage"));
}

TEST_F(Sound, AMuteHoldsForItsCategoryNowAndLater) {
    Player().PlayBGM("stage", false);
    Player().MutoBGM(true);
    Player().PlayBGM("bgs", 1, false);
    Player().PlaySE("door", false);
    EXPECT_TRUE(Player().bgmSourceList[0]->mute && Player().bgmSourceList[1]->mute);
    EXPECT_FALSE(Player().seSourceList[0]->mute);
}

TEST_F(Sound, MusicGoesOnFromItsPlaceAfterAPause) {
    Player().PlayBGM("stage", false);
    Player().PlayBGM("bgs", false);
    app.Wait(2);
    Player().PlayBGM("title", false);
    Player().StopBGM("title");
    // The second pause falls before the music is back from the first, so what to resume must
    // survive a pause in which nothing was playing.
    for (int pause = 0; pause < 2; ++pause) {
        app.Pause();
        app.Resume();
        app.Wait(0.15);
        EXPECT_THAT(Playing(), IsEmpty());
    }
    app.Wait(0.5);
    ASSERT_THAT(Playing(), testing::UnorderedElementsAre("stage", "bgs"));
    // 2 s were played before the pauses, and about 0.4 of the 0.65 s since the last resume; the
    // rest is the silent delay.
    EXPECT_NEAR(Player().bgmSourceList[0]->Position(), 2.4, 0.1);
}

TEST_F(Sound, MusicThatIsFadingOutAtAPauseIsNotBroughtBack) {
    const std::pair<std::function<void()>, Texts> fades[] = {
        {[] { Player().StopBGM("stage", 2); }, {"bgs"}},
        {[] { Player().StopAllBGM("stage", 2); }, {"bgs"}},
        {[] { Player().StopAllBGM("", 2); }, {}},
    };
    for (const auto& [fade, left] : fades) {
        Player().PlayBGM("stage", false);
        Player().PlayBGM("bgs", false);
        app.Wait(0.5);
        fade();
        app.Wait(0.5);
        app.Pause();
        app.Resume();
        app.Wait(3);
        EXPECT_EQ(Playing(), left);
        Player().StopAllBGM("");
        app.Step(3);
    }
}

TEST_F(Sound, MusicThatIsStoppedDuringAPauseStaysAway) {
    const std::function<void()> stops[] = {[] { Player().StopBGM("stage"); }, [] { Player().StopBGM("stage", 1); },
                                           [] { Player().StopAllBGM("stage"); }, [] { Player().StopAllBGM("", 1); }};
    for (const auto& stop : stops) {
        Player().PlayBGM("stage", false);
        Player().PauseBGM(true);
        app.Step();
        stop();
        // No frame runs between the stop and the check, so even the stops with a 1-second fade
        // must leave nothing to bring back.
        Player().PauseBGM(false);
        EXPECT_THAT(Playing(), IsEmpty());
    }
}

} // namespace
