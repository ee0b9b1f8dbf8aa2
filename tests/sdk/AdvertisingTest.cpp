/*
 * Drives the ad manager and its bridge against a scripted Java side. Outgoing calls are recorded
 * and compared by method and arguments; incoming events are injected with Report, and the
 * callbacks they set off append words to one shared string. The configuration file decides whether
 * a kind of ad goes to the bridge or to a stub that succeeds without waiting for an event.
 */
#include "SdkTest.h"
#include "sdk/Ads/OVADSDK.h"
#include "sdk/Ads/OrvanesAdMgr.h"
#include "sdk/GameAdManager.h"

namespace com::mirvok::orvanes {
namespace {

struct Advertising : SdkTest {
    Advertising() { WriteAsset("OVAdConfigData.json", "{}"); }

    void ShowVideo() {
        ads.ShowVideo([this] { results += "success "; }, [this] { results += "failure "; });
    }
    // The step after the report lets the event reach its callbacks, so a test can check the
    // outcome straight away.
    void Report(const std::string& name) {
        phone.Report(name);
        app.Step();
    }

    GameAdManager& ads = GameAdManager::Instance();
    std::string results;
};

TEST_F(Advertising, OnePluginServesAllThreeKinds) {
    ads.ShowInterstitial();
    EXPECT_THAT(app.java.calls, IsEmpty());

    ads.Init();
    const std::string bridge = "com.mirvok.orvanes_adsdk.ovadsdkenginebridge.EngineBridge";
    const std::vector<support::ScriptedJava::Invocation> expected{
        {bridge, "<init>", {}}, {bridge, "GetInstance", {}}, {bridge, "initialize", {}},
        {bridge, "<init>", {}}, {bridge, "GetInstance", {}}, {bridge, "setBannerLayoutGravity", {80}}};
    EXPECT_EQ(app.java.calls, expected);
    EXPECT_TRUE(OVADSDK::Initialized());

    ads.ShowBanner();
    EXPECT_EQ(app.java.calls.back().method, "showBannerAd");
    ads.RemoveBanner();
    EXPECT_EQ(app.java.calls.back().method, "hideBannerAd");
}

// The pair given to ShowVideo must survive a scene load and four events that settle nothing, until
// closing settles it as a success. With no video ready, the interstitial must serve the same pair.
TEST_F(Advertising, ClosingIsTheSuccessAndAnInterstitialStandsInForAVideo) {
    for (const bool ready : {true, false}) {
        results.clear();
        phone.SetVideoReady(ready);
        ShowVideo();
        EXPECT_EQ(app.java.calls.back().method, ready ? "showVideoAd" : "showInterstitialAd");
        app.Load("objects: {}");
        for (const char* passing :
             {"onShowSuccessCallback", "onADClickCallback", "onADCompleteCallback", "onBannerErrorCallback"})
            Report(passing);
        EXPECT_EQ(results, "");
        Report("onADCloseCallback");
        ShowVideo();
        Report("onShowFailedCallback");
        EXPECT_EQ(results, "success failure ");
    }
}

TEST_F(Advertising, AFailedInterstitialIsBroadcast) {
    ads.Init();
    Report("onShowFailedCallback");
    // No interstitial was requested yet, so the failure finds no action and is merely logged.
    // After a request the same event ends in one broadcast.
    EXPECT_THAT(Infos(), Contains("onShowFailedCallback - failAction is null"));
    ads.ShowInterstitial();
    Report("onShowFailedCallback");
    EXPECT_THAT(phone.CallsOf("broadcastCommand"), ElementsAre(JavaArguments{app.java.ACTIVITY, 1005, ""}));
}

TEST_F(Advertising, TheStubServesTheEditorAMissingConfigurationAndAKindSetToNone) {
    app.host.info.isEditor = true;
    ShowVideo();
    EXPECT_TRUE(ads.IsInstAdAvaliable());
    app.host.info.isEditor = false;
    remove(content.Path() / "data/OVAdConfigData.json");
    ShowVideo();
    // This line proves that the call after leaving the editor did look for the file.
    EXPECT_THAT(Infos(), Contains("Ad config ScriptableOVADConfig not found"));
    WriteAsset("OVAdConfigData.json", R"({"AndroidVideoPlatform": "NONE"})");
    ShowVideo();
    EXPECT_EQ(results, "success success success ");
    EXPECT_THAT(app.java.calls, IsEmpty());

    // NONE was set for video alone, so the banner still reaches the bridge.
    ads.ShowBanner();
    EXPECT_THAT(phone.CallsOf("showBannerAd"), SizeIs(1));
}

TEST_F(Advertising, IdsIgnoreCaseAndOutlastAnUnreadableFile) {
    WriteAsset("AndroidConfig/OVADLocalData.json", R"({"ovad.AppId": "42"})");
    ScriptableOVADConfig& config = *OrvanesAdMgr::GetConfig();
    WriteAsset("AndroidConfig/OVADLocalData.json", "[");
    // A failed parse logs one error and must leave the ids already loaded in place.
    config.LoadConfigureJson();
    EXPECT_THAT(app.Errors(), SizeIs(1));
    EXPECT_EQ(config.GetAdConfigureID("OVAD.appid"), "42");
    EXPECT_EQ(config.GetAdConfigureID("ovad.video"), std::nullopt);
}

TEST_F(Advertising, TheBridgeOffersItsToolsAndATimedInterstitial) {
    OVADSDK& bridge = OVADSDK::Instance();
    bridge.EnableDebugOutput();
    bridge.ShowTestPanel();
    bridge.ShowInterstitialAdWithTimeInterval([this] { results += "success "; }, [this] { results += "failure "; });
    for (const char* method : {"enableDebugOutput", "showTestPanel", "showInterstitialAdWithTimeInterval"})
        EXPECT_THAT(phone.CallsOf(method), ElementsAre(JavaArguments{})) << method;
    Report("onShowFailedCallback");
    Report("onADCloseCallback");
    Report("onADCloseCallback");
    EXPECT_EQ(results, "failure success success ") << "the pair stays after it has run";
}

TEST_F(Advertising, ASecondBridgeRemovesItselfAndEventsCarryJson) {
    const AdEventValues values{{"stage", "3"}};
    OrvanesAdMgr::Instance().GetBannerPlugin().ReportCustomEvent("clear", &values);
    // The bridge is already in use here, so the one in the scene must take its whole object away.
    app.Load("objects: {Second: {OVADSDK: {}}}");
    EXPECT_EQ(World::Get().FindObject("Second"), nullptr);
    // Null values are sent as an empty string, not as an empty JSON object.
    OVADSDK::Instance().ReportCustomEvent("bare", nullptr);
    EXPECT_THAT(phone.CallsOf("reportCustomEvent"),
                ElementsAre(JavaArguments{"clear", R"({"stage":"3"})"}, JavaArguments{"bare", ""}));
}

} // namespace
} // namespace com::mirvok::orvanes
