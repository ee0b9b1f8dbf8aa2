/*
 * Checks what happens from application start onwards: counting starts, offering the rating,
 * requesting ads, passing on tracker data and fitting cameras to the screen. Loading a scene with
 * the boot component sets the start sequence going, and the tests then wait for its delayed steps.
 * The start count lives in the preferences, which outlast a restart.
 */
#include "SdkTest.h"
#include "engine/graphics/Camera.h"
#include "sdk/Save/XPlayerPrefs.h"
#include "sdk/Trackers/AttributionService.h"
#include "sdk/Trackers/OrvanesTrackerMgr.h"
#include "sdk/VantoRec.h"

namespace com::mirvok::orvanes {
namespace {

struct Boot : SdkTest {
    Boot() { WriteAsset("OVAdConfigData.json", "{}"); }

    static constexpr const char* SCENE = "objects: {Sdk: {VantoRec: {LogON: true}}}";
};

TEST_F(Boot, TheThirdToFifthStartOfferTheRating) {
    for (int start = 1; start <= 6; ++start) {
        app.Restart();
        app.java.calls.clear();
        app.Load(SCENE);
        EXPECT_FALSE(app.Application().IsBusy());
        app.Wait(2);
        EXPECT_THAT(phone.CallsOf("setRemindInterval"), ElementsAre(JavaArguments{1}));
        // The bool serves as the expected size: one call for starts 3 to 5, none for 1, 2 and 6.
        EXPECT_THAT(phone.CallsOf("showRateDialogIfMeetsConditions"), SizeIs(start >= 3 && start <= 5)) << start;
        EXPECT_THAT(Infos(), Contains("app start times" + std::to_string(start)));
    }
}

TEST_F(Boot, AStartWithoutANetworkIsNotCounted) {
    app.host.internetReachable = false;
    app.Load(SCENE);
    app.Wait(3);
    EXPECT_FALSE(XPlayerPrefs::HasKey("APPSTART_TIMES"));
}

TEST_F(Boot, RunsOnceAndThenSwitchesTheLogOff) {
    app.Load("objects: {First: {VantoRec: {LogON: false}}}");
    app.Load(SCENE);
    app.Wait(3);
    EXPECT_EQ(World::Get().FindObject("Sdk"), nullptr);
    // The count reaches 1 but no line reports it, because the first object switched logging off.
    // The second object is removed, and its LogON has no effect.
    EXPECT_THAT(Infos(), ElementsAre("GameAdManager init", "GameAdManager RequestAds"));
    EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), 1);

    app.Application().SetPaused(true);
    for (const bool second : {false, true}) {
        app.Application().SetFocused(false);
        app.Application().SetFocused(true);
        // The first return of focus after the pause leaves the flag false; the second sets it.
        EXPECT_EQ(VantoRec::Instance()->isShownAd, second);
    }
}

TEST_F(Boot, TrackersReportEventsAndRevenuePerImpression) {
    struct Recorder : AttributionService {
        void RecordEvent(const std::string& name) override { events.push_back(name); }
        void RecordAdRevenue(const AdRevenue& record) override { last = record; }

        std::vector<std::string> events;
        AdRevenue last;
    } service;
    AddonBroadcast& trackers = OrvanesTrackerMgr::Instance().GetPlugin();
    trackers.OnRecordEvent("clear");
    EXPECT_THAT(service.events, ElementsAre("clear"));
    EXPECT_EQ(trackers.GetChannelID(), "AppStore");
    EXPECT_EQ(OrvanesTrackerMgr::Instance().GetChannelID(), "AppStore");

    // Revenue is for one impression, a thousandth of ecpm: 1,250.5 gives 1.2505. Spaces around the
    // number, grouping commas, a plus sign and exponents are accepted. Trailing text, or a comma
    // after the decimal point, makes the whole value 0.
    for (const auto& [ecpm, revenue] :
         {std::pair{" 1,250.5 ", 1.2505}, {"", 0}, {"+2e3", 2}, {"12 yen", 0}, {"-.5", -0.0005}, {"1.0,5", 0}}) {
        trackers.SubscribeImpressionFromAdInfo({{"ecpm", ecpm}});
        EXPECT_DOUBLE_EQ(service.last.revenue, revenue) << ecpm;
    }
    EXPECT_EQ(service.last.currency, "USD");
    // An empty ecpm counts as 0, but a missing one throws.
    EXPECT_THROW(trackers.SubscribeImpressionFromAdInfo({}), std::out_of_range);
}

TEST_F(Boot, CamerasFitTheDesignToTheScreen) {
    const struct {
        int width;
        int height;
        Box viewport;
        float size;
    } CASES[] = {
        {768, 1024, {0.12F, 0, 0.75F, 1}, 5}, {1080, 2400, {0, 0.1F, 1, 0.8F}, 711.1F}, {1080, 1920, {0, 0, 1, 1}, 5}};
    // The design is 1080 by 1920, a ratio of 0.5625. At 768 by 1024 the ratio is 0.75, so the
    // width shrinks to 0.5625 / 0.75 = 0.75 and the side bars of 0.125 are expected as 0.12. At
    // 1080 by 2400 the height shrinks to 0.45 / 0.5625 = 0.8.
    for (const auto& [width, height, viewport, size] : CASES) {
        Screen::Get().width = width;
        Screen::Get().height = height;
        app.Load("objects: {Bars: {Camera: {}, CameraAspectComponents: {}}, "
                 "Sized: {Camera: {}, CameraAspectComponents2: {}}}");
        EXPECT_EQ(app.Get<Camera>("Bars").viewport, viewport) << height;
        EXPECT_NEAR(app.Get<Camera>("Sized").orthographicSize, size, 0.05);
        EXPECT_EQ(app.Get<Camera>("Sized").background.a, size == 5 ? 1 : 0.1F);
    }
}

} // namespace
} // namespace com::mirvok::orvanes
