#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <map>

namespace com::mirvok::orvanes {

/// How a show ended. It may be empty.
using AdCallback = std::function<void()>;
using AdEventValues = std::map<std::string, std::string>;

/// With the values of Android's gravity constants.
enum class OrvanesAdBannerGravity { TOP = 48, BOTTOM = 80 };

class IOrvanesAdBannerListener {
public:
    virtual ~IOrvanesAdBannerListener() = default;

    virtual void OnBannerLoaded(const std::string& result) = 0;
    virtual void OnBannerFailed(const std::string& result) = 0;
    virtual void OnBannerClosed(const std::string& result) = 0;
    virtual void OnBannerClicked(const std::string& result) = 0;
};

/// What every source of advertisements offers. A request prepares an advertisement, and a show presents it.
class IOrvanesAdTemplate {
public:
    virtual ~IOrvanesAdTemplate() = default;

    virtual void Init() = 0;
    virtual void SetBannerListener(IOrvanesAdBannerListener* adBannerListener) = 0;
    virtual void SetBannerLayout(OrvanesAdBannerGravity gravity, int width, int height) = 0;
    virtual void RequestBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void RequestReward() = 0;
    virtual bool IsVideoAdAvaliable() = 0;
    virtual void ShowRewardAd(AdCallback successCallback, AdCallback failCallback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

/// Base of the advertising plug-ins, which sit on the object of OrvanesAdMgr.
class OrvanesAdTemplate : public engine::Component, public IOrvanesAdTemplate {
public:
    virtual bool IsInstAdAvaliable() = 0;
    virtual void ShowInterstitial(AdCallback successCallback, AdCallback failCallback) = 0;
    /// `valueMap` may be null.
    virtual void ReportCustomEvent(const std::string& /*eventId*/, const AdEventValues* /*valueMap*/) {}

    void SetBannerAvaliable(bool value) { couldShowBanner = value; }
    void SetInterstitialAvaliable(bool value) { couldShowInterstitial = value; }
    bool CouldShowBanner() const { return couldShowBanner; }
    bool CouldShowInterstitial() const { return couldShowInterstitial; }

private:
    bool couldShowBanner = true;
    bool couldShowInterstitial = true;
};

} // namespace com::mirvok::orvanes
