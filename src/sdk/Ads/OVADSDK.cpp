/*
 * Passes advertising calls to a Java object through CallBridge and routes the messages that come
 * back through OnMessage. A show stores its two callbacks and then calls Java. A later message
 * runs one of them: the failure report runs failAction, and the closing report runs successAction.
 * Banner reports go to the listener instead.
 */
#include "sdk/Ads/OVADSDK.h"

#include "engine/core/World.h"
#include "engine/platform/JavaBridge.h"
#include "sdk/Framework/FrameworkUtils.h"

namespace com::mirvok::orvanes {

using namespace engine;

namespace {

// Constructs the bridge class to get its class name, asks the static GetInstance for the shared
// object, and calls the method on that. Nothing is cached, so each call repeats all three steps.
JavaValue CallBridge(const std::string& method, const JavaArguments& arguments = {}) {
    JavaBridge& java = JavaBridge::Get();
    const JavaObject entry = java.Construct(OVADSDK::MGR_CLASS_NAME);
    return java.Call(JavaCast<JavaObject>(java.CallStatic(entry.className, "GetInstance", {})), method, arguments);
}

} // namespace

// Creates the object on first use. Its name is the address of the Java side's messages and must
// not change.
OVADSDK& OVADSDK::Instance() {
    return s_instance ? *s_instance : World::Get().Create("OVADEngineMgr").Add<OVADSDK>();
}

void OVADSDK::OnCreate() {
    // A second component destroys its whole object, so anything else on that object goes too. The
    // first instance stays in place.
    if (s_instance) {
        Object().Destroy();
        return;
    }
    s_instance = this;
    Object().KeepAcrossScenes();
    m_bInitialized = true;
}

void OVADSDK::OnEnable() {
    if (!s_instance)
        s_instance = this;
}

void OVADSDK::Initialize() {
    CallBridge("initialize");
}

void OVADSDK::EnableDebugOutput() {
    CallBridge("enableDebugOutput");
}

void OVADSDK::ShowTestPanel() {
    CallBridge("showTestPanel");
}

void OVADSDK::ReportCustomEvent(const std::string& eventId, const AdEventValues* map) {
    // A null map is sent as an empty string, not as JSON.
    CallBridge("reportCustomEvent", {eventId, map ? FrameworkUtils::JsonSerialize(*map, false) : ""});
}

void OVADSDK::SetBannerLayoutGravity(OVADBannerGravity gravity) {
    // The enum's own number crosses to Java as a 32-bit integer, so BOTTOM arrives as 80.
    CallBridge("setBannerLayoutGravity", {static_cast<std::int32_t>(gravity)});
}

void OVADSDK::ShowBannerAd() {
    CallBridge("showBannerAd");
}

void OVADSDK::HideBannerAd() {
    CallBridge("hideBannerAd");
}

bool OVADSDK::IsVideoAdReady() {
    return JavaCast<bool>(CallBridge("isVideoAdReady"));
}

bool OVADSDK::IsInstAdReady() {
    return JavaCast<bool>(CallBridge("isInstAdReady"));
}

void OVADSDK::ShowVideoAd(AdCallback success, AdCallback fail) {
    Show("showVideoAd", std::move(success), std::move(fail));
}

void OVADSDK::ShowInterstitialAd(AdCallback success, AdCallback fail) {
    Show("showInterstitialAd", std::move(success), std::move(fail));
}

void OVADSDK::ShowInterstitialAdWithTimeInterval(AdCallback success, AdCallback fail) {
    Show("showInterstitialAdWithTimeInterval", std::move(success), std::move(fail));
}

void OVADSDK::Show(const std::string& method, AdCallback success, AdCallback fail) {
    // Both callbacks are stored before the call, so a report that arrives during it finds the new
    // pair. Rewarded videos and interstitials share this one pair, so a new show replaces the
    // callbacks of an earlier one even if that has not closed yet.
    successAction = std::move(success);
    failAction = std::move(fail);
    CallBridge(method);
}

// A callback runs as a copy, here and on closing: it may start the next show, which replaces the one held.
void OVADSDK::onShowFailedCallback(const std::string&) {
    LogInfo("onShowFailedCallback");
    if (const AdCallback action = failAction)
        action();
    else
        LogInfo("onShowFailedCallback - failAction is null");
}

void OVADSDK::onADCompleteCallback(const std::string&) {
    // Logged only, as the success callback waits for the closing report.
    LogInfo("onADCompleteCallback");
}

void OVADSDK::onADClickCallback(const std::string&) {
    LogInfo("onADClickCallback");
}

void OVADSDK::onADCloseCallback(const std::string&) {
    LogInfo("onADCloseCallback");
    if (const AdCallback action = successAction)
        action();
}

// Looks the message name up in two tables of member pointers and returns whether the name is
// known. The keys must match the names that Java sends, letter for letter, and a new report needs
// an entry here to reach its method.
bool OVADSDK::OnMessage(const Message& message) {
    static const std::map<std::string_view, void (OVADSDK::*)(const std::string&)> SHOW_REPORTS{
        {"onShowSuccessCallback", &OVADSDK::onShowSuccessCallback},
        {"onShowFailedCallback", &OVADSDK::onShowFailedCallback},
        {"onADCompleteCallback", &OVADSDK::onADCompleteCallback},
        {"onADClickCallback", &OVADSDK::onADClickCallback},
        {"onADCloseCallback", &OVADSDK::onADCloseCallback},
    };
    static const std::map<std::string_view, void (IOVADSDKBannerCallback::*)(const std::string&)> BANNER_REPORTS{
        {"onBannerShowCallback", &IOVADSDKBannerCallback::onBannerShow},
        {"onBannerCloseCallback", &IOVADSDKBannerCallback::onBannerClose},
        {"onBannerErrorCallback", &IOVADSDKBannerCallback::onBannerError},
    };

    if (const auto report = SHOW_REPORTS.find(message.name); report != SHOW_REPORTS.end()) {
        std::invoke(report->second, this, message.text);
        return true;
    }
    if (const auto report = BANNER_REPORTS.find(message.name); report != BANNER_REPORTS.end()) {
        // Without a listener the report is dropped, but the message still counts as handled.
        if (bannerListener)
            std::invoke(report->second, bannerListener, message.text);
        return true;
    }
    return message.name == "onBannerLoadedCallback";
}

} // namespace com::mirvok::orvanes
