#pragma once

#include "library/VideoAds.h"

/// Where the framework asks for banners to come and go. This game's only banner is the SDK's, which stays up from the
/// title on, so these requests have no effect.
class AdBanner : public Singleton<AdBanner> {
public:
    using BANNER_RESULT = VideoAds::REWARD_RESULT;
    using RECT_BANNER_RESULT = VideoAds::REWARD_RESULT;

    BANNER_RESULT isBannerComplete = BANNER_RESULT::STOP;
    RECT_BANNER_RESULT isRectBannerComplete = RECT_BANNER_RESULT::STOP;
    Event<AdBanner&, BANNER_RESULT> onBannerHandler;
    Event<AdBanner&, RECT_BANNER_RESULT> onRectBannerHandler;

    void BannerAdsInit() {}
    void BannerInit() {}
    void BannerShow() {}
    void BannerHide() {}
    void RectBannerInit() {}
    void RectBannerShow() {}
    void RectBannerHide() {}
};
