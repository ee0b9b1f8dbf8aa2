/*
 * Plays rewarded videos from the tap that asks for one to the result, with a scripted phone in
 * place of a real ad SDK. The game asks the phone for a video through showVideoAd; the test then
 * reports an SDK callback by name and looks at what is on the screen or what VideoAds raises.
 * Tap() and Report() let the game settle before the next check, so a test that cares about the
 * exact moment drives the phone and the player itself. TearDown() checks the log after each test.
 */
#include "engine/ui/Sketch.h"
#include "library/VideoAds.h"
#include "playtest/Player.h"
#include "sdk/Ads/OrvanesAdMgr.h"
#include "support/ScriptedPhone.h"

#include <gmock/gmock.h>

namespace {

using namespace com::mirvok::orvanes;
using engine::World;

/// The first stage, ready for the first tap, with its videos coming from a scripted phone.
struct RewardedVideo : testing::Test {
    // The body runs once all the members are built, so the scripted phone is in place and the
    // platform is chosen before the player reads the scene.
    RewardedVideo() {
        OrvanesAdMgr::GetConfig()->AndroidVideoPlatform = E_AndroidAdPlatform::OVADSDK;
        player.Read();
    }
    void TearDown() override { player.CheckLog(); }

    void Tap(const std::string& name) {
        player.Tap(name);
        player.Settle();
    }
    void Report(const std::string& name) {
        phone.Report(name);
        player.Settle();
    }
    static bool Shows(std::string_view name) { return World::Get().FindObject(name) != nullptr; }

    playtest::Player player{{.scene = "Stage02"}};
    support::ScriptedJava java;
    support::ScriptedPhone phone{java};
};

TEST_F(RewardedVideo, EachVideoEndsInOneResultAndAFailureIsToldAtOnce) {
    using enum VideoAds::REWARD_RESULT;
    VideoAds& ads = VideoAds::Instance();
    std::vector<VideoAds::REWARD_RESULT> heard;
    // Declared after heard, which the handler writes to, so it is destroyed first.
    const engine::Tracked ear;
    ads.onRewardHandler.Subscribe(&ear, [&](VideoAds&, VideoAds::REWARD_RESULT result) { heard.push_back(result); });

    VideoAds::RewardShow();
    EXPECT_EQ(ads.isRewardStat, VideoAds::REWARD_PLAY_STAT::PLAYING);
    Report("onADCloseCallback");
    EXPECT_THAT(heard, testing::ElementsAre(SUCESS));
    EXPECT_EQ(ads.isRewardStat, VideoAds::REWARD_PLAY_STAT::STOP);

    VideoAds::RewardShow();
    // A single step in place of Report(), which would settle: the failure has to be heard within
    // that step, not at some later time.
    phone.Report("onShowFailedCallback");
    player.Step();
    EXPECT_THAT(heard, testing::ElementsAre(SUCESS, FAILED));
    Report("onADCloseCallback");
    EXPECT_THAT(heard, testing::ElementsAre(SUCESS, FAILED)) << "a video that failed does not succeed after all";
    EXPECT_EQ(ads.isRewardStat, VideoAds::REWARD_PLAY_STAT::STOP);
}

TEST_F(RewardedVideo, UnlocksTheHintAcrossAPause) {
    const auto music = player.Look().music;
    // Without music here, the comparison after the pause would pass on two empty names.
    ASSERT_FALSE(music.empty());
    Tap("HintButton");
    Tap("HintUnlock");
    EXPECT_EQ(phone.CallsOf("showVideoAd").size(), 1U);
    phone.TakeScreen(true);
    player.Step();
    player.Pause();
    EXPECT_EQ(engine::Clock::Get().timeScale, 0);
    EXPECT_TRUE(player.Look().music.empty());
    EXPECT_FALSE(Shows("HintScroll"));

    player.Resume();
    phone.TakeScreen(false);
    Report("onADCloseCallback");
    EXPECT_EQ(engine::Clock::Get().timeScale, 1);
    EXPECT_EQ(player.Look().music, music);
    // Closing the scroll and tapping the hint button again shows it without another HintUnlock, so
    // the unlock has lasted.
    Tap("HintClose");
    Tap("HintButton");
    EXPECT_TRUE(Shows("HintScroll"));
}

TEST_F(RewardedVideo, AFailedOrMissingOneShowsTheNoticeAndLeavesTheMusicPlaying) {
    const auto music = player.Look().music;
    ASSERT_FALSE(music.empty());
    Tap("HintButton");
    // In the first pass the video starts and then fails; in the second none is ready, so none is
    // asked for and the count of showVideoAd calls stays at 1.
    for (const bool ready : {true, false}) {
        phone.SetVideoReady(ready);
        Tap("HintUnlock");
        if (ready)
            Report("onShowFailedCallback");
        EXPECT_EQ(player.Look().music, music);
        Tap("NoticeClose");
        EXPECT_FALSE(Shows("HintNotice"));
        EXPECT_FALSE(Shows("HintScroll"));
    }
    EXPECT_EQ(phone.CallsOf("showVideoAd").size(), 1U);
}

TEST_F(RewardedVideo, TheMemoOfferHearsOfAFailureOnTheSpot) {
    // The capture copies the old answer before the assignment replaces it, so other calls still
    // get their scripted reply and the new function does not call itself.
    java.answer = [answer = java.answer](const auto& call) {
        if (call.method == "showVideoAd")
            World::Deliver(*World::Get().FindObject("OVADEngineMgr"), {"onShowFailedCallback"});
        return answer(call);
    };
    Tap("MemoButton");
    Tap("MemoAccept");
    EXPECT_TRUE(Shows("rewardNG"));
    EXPECT_FALSE(engine::Preferences::Get().Has("draw"));
    // Declining and opening the offer again must bring it back without the failure text of the
    // last attempt.
    Tap("MemoDecline");
    Tap("MemoButton");
    EXPECT_TRUE(Shows("MemoOffer"));
    EXPECT_FALSE(Shows("rewardNG"));
}

TEST_F(RewardedVideo, TheMemoOpensOnlyAfterOneAndKeepsItsDrawingUntilCleared) {
    Tap("MemoButton");
    Tap("MemoAccept");
    EXPECT_FALSE(Shows("MemoCanvas"));
    Report("onADCloseCallback");

    const auto inkAt = [](int x, int y) { return engine::Renderer::Get().Capture().At(x, y); };
    // The point (300, 600) is the middle of the drag from (200, 500) to (400, 700), so the stroke
    // crosses it. It is sampled before the stroke to have the bare paper to compare with.
    const engine::Pixel paper = inkAt(300, 600);
    player.Drag({200, 500}, {400, 700});
    Tap("MemoClose");
    Tap("MemoButton");
    EXPECT_LT(inkAt(300, 600).r, paper.r / 2);
    Tap("MemoClear");
    EXPECT_EQ(inkAt(300, 600), paper);
    EXPECT_EQ(phone.CallsOf("showVideoAd").size(), 1U);
}

} // namespace
