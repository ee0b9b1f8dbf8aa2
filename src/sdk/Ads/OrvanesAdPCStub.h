/*
 * Answers the advertising interface without any advertisement: requests and banner calls do
 * nothing, and both kinds of show run the success callback.
 */
#pragma once

#include "sdk/Ads/OrvanesAdTemplate.h"

namespace com::mirvok::orvanes {

/// The plug-in of a machine without advertisements: nothing is ever drawn, and every show succeeds at once.
class OrvanesAdPCStub final : public OrvanesAdTemplate {
public:
    void Init() override {}
    void SetBannerListener(IOrvanesAdBannerListener*) override {}
    void SetBannerLayout(OrvanesAdBannerGravity, int, int) override {}
    void RequestBanner() override {}
    void RequestInterstitial() override {}
    void RequestReward() override {}
    // True, so that callers who check first go on to the show.
    bool IsVideoAdAvaliable() override { return true; }
    bool IsInstAdAvaliable() override { return true; }
    void ShowBanner() override {}
    void HideBanner() override {}

    // The callback runs before this returns, so the caller must be ready for it beforehand. The
    // failure callback is never used.
    void ShowRewardAd(AdCallback successCallback, AdCallback) override { Succeed(successCallback); }
    void ShowInterstitial(AdCallback successCallback, AdCallback) override { Succeed(successCallback); }

private:
    static void Succeed(const AdCallback& successCallback) {
        // Calling an empty std::function would throw.
        if (successCallback)
            successCallback();
    }
};

} // namespace com::mirvok::orvanes
