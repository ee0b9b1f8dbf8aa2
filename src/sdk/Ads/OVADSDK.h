#pragma once

#include "sdk/Ads/OrvanesAdTemplate.h"

namespace com::mirvok::orvanes {

/// What the Java side reports about a full-screen advertisement.
class IOVADSDKCallback {
public:
    virtual ~IOVADSDKCallback() = default;

    virtual void onShowSuccessCallback(const std::string& text) = 0;
    virtual void onShowFailedCallback(const std::string& text) = 0;
    virtual void onADCompleteCallback(const std::string& text) = 0;
    virtual void onADClickCallback(const std::string& text) = 0;
    virtual void onADCloseCallback(const std::string& text) = 0;
};

/// What it reports about the banner.
class IOVADSDKBannerCallback {
public:
    virtual ~IOVADSDKBannerCallback() = default;

    virtual void onBannerLoaded(const std::string& text) = 0;
    virtual void onBannerShow(const std::string& text) = 0;
    virtual void onBannerClose(const std::string& text) = 0;
    virtual void onBannerError(const std::string& text) = 0;
};

/// Calls the publisher's Java advertising bridge, and receives its answers as messages to the object "OVADEngineMgr".
/// It holds the callbacks of the latest show only: the closing of the advertisement is its success.
class OVADSDK final : public engine::Component, public IOVADSDKCallback {
public:
    static constexpr const char* MGR_CLASS_NAME = "com.mirvok.orvanes_adsdk.ovadsdkenginebridge.EngineBridge";

    enum class OVADBannerGravity { TOP = 48, BOTTOM = 80 };

    static OVADSDK& Instance();
    static bool Initialized() { return Instance().m_bInitialized; }

    void Initialize();
    void EnableDebugOutput();
    void ShowTestPanel();
    /// `map` may be null.
    void ReportCustomEvent(const std::string& eventId, const AdEventValues* map);

    /// The listener must be taken away, with null, before it is destroyed.
    void SetBannerListener(IOVADSDKBannerCallback* listener) { bannerListener = listener; }
    void SetBannerLayoutGravity(OVADBannerGravity gravity);
    void ShowBannerAd();
    void HideBannerAd();

    bool IsVideoAdReady();
    bool IsInstAdReady();
    void ShowVideoAd(AdCallback success, AdCallback fail);
    void ShowInterstitialAd(AdCallback success, AdCallback fail);
    void ShowInterstitialAdWithTimeInterval(AdCallback success, AdCallback fail);

    void onShowSuccessCallback(const std::string&) override {}
    void onShowFailedCallback(const std::string& text) override;
    void onADCompleteCallback(const std::string& text) override;
    void onADClickCallback(const std::string& text) override;
    void onADCloseCallback(const std::string& text) override;

    bool OnMessage(const engine::Message& message) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Show(const std::string& method, AdCallback success, AdCallback fail);

    static inline engine::Ref<OVADSDK> s_instance;

    bool m_bInitialized = false;
    AdCallback successAction;
    AdCallback failAction;
    IOVADSDKBannerCallback* bannerListener = nullptr;
};

} // namespace com::mirvok::orvanes
