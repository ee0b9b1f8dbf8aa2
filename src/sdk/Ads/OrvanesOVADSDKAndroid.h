#pragma once

#include "sdk/Ads/OVADSDK.h"

namespace com::mirvok::orvanes {

/// The plug-in for Android, which passes everything on to OVADSDK. The Java side loads advertisements by itself, so
/// there is nothing to request.
class OrvanesOVADSDKAndroid final : public OrvanesAdTemplate {
public:
    void Init() override;
    void SetBannerListener(IOrvanesAdBannerListener*) override {}
    void SetBannerLayout(OrvanesAdBannerGravity gravity, int width, int height) override;
    void RequestBanner() override {}
    void RequestInterstitial() override {}
    void RequestReward() override {}
    bool IsVideoAdAvaliable() override { return OVADSDK::Instance().IsVideoAdReady(); }
    bool IsInstAdAvaliable() override { return OVADSDK::Instance().IsInstAdReady(); }
    void ShowRewardAd(AdCallback successCallback, AdCallback failCallback) override;
    void ShowBanner() override { OVADSDK::Instance().ShowBannerAd(); }
    void HideBanner() override { OVADSDK::Instance().HideBannerAd(); }
    void ShowInterstitial(AdCallback successCallback, AdCallback failCallback) override;
    void ReportCustomEvent(const std::string& eventId, const AdEventValues* valueMap) override;

    /// Messages from the Java side: an advertisement takes the screen, and gives it back.
    void SEND_GAME_PAUSE();
    void SEND_GAME_LIVE();

    bool OnMessage(const engine::Message& message) override;

private:
    bool m_bInitialized = false;
};

} // namespace com::mirvok::orvanes
