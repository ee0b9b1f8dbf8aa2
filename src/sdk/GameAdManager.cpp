/*
 * Passes the game's requests for advertisements to the banner, interstitial and reward plugins of
 * OrvanesAdMgr. Init starts the ad manager and requests one ad of each kind; later requests come
 * from RequestAds and from the paths taken when an ad fails or no video is ready.
 */
#include "sdk/GameAdManager.h"

#include "sdk/Ads/OrvanesAdMgr.h"
#include "sdk/GameConsts.h"
#include "sdk/OVCoreUtils.h"

using namespace com::mirvok::orvanes;
using engine::LogInfo;

namespace {

constexpr int BANNER_WIDTH = 320;
constexpr int BANNER_HEIGHT = 50;

OrvanesAdTemplate& Banner() {
    return OrvanesAdMgr::Instance().GetBannerPlugin();
}

OrvanesAdTemplate& Interstitial() {
    return OrvanesAdMgr::Instance().GetInstPlugin();
}

OrvanesAdTemplate& Reward() {
    return OrvanesAdMgr::Instance().GetRewardPlugin();
}

} // namespace

void GameAdManager::Init() {
    LogInfo("GameAdManager init");
    // Must be set before RequestAds, which returns at once without it.
    isInit = true;
    OrvanesAdMgr::Instance().Init();
    RequestAds();
}

void GameAdManager::RequestAds() {
    if (!isInit)
        return;
    LogInfo("GameAdManager RequestAds");
    Banner().SetBannerLayout(OrvanesAdBannerGravity::BOTTOM, BANNER_WIDTH, BANNER_HEIGHT);
    Banner().RequestBanner();
    Interstitial().RequestInterstitial();
    Reward().RequestReward();
}

void GameAdManager::ShowBanner() {
    LogInfo("[GameAdManager]Show Banner ad");
    Banner().ShowBanner();
}

void GameAdManager::RemoveBanner() {
    LogInfo("[GameAdManager]Remove Banner ad");
    Banner().HideBanner();
}

void GameAdManager::ShowInterstitial() {
    if (!isInit)
        return;
    LogInfo("[GameAdManager]Show Interstitial ad");
    // The first callback is left empty, so only a failure is announced to the game and followed by
    // a new request from here.
    Interstitial().ShowInterstitial({}, [] {
        OVCoreUtils::BroadcastCommand(GameConsts::ShowInterstitialFail, "");
        Interstitial().RequestInterstitial();
    });
}

void GameAdManager::ShowVideo(std::function<void()> successAction, std::function<void()> failAction) {
    LogInfo("[GameAdManager]Show video ad");
    if (IsVideoAdAvaliable()) {
        // The failure callback keeps its own copy of failAction, as it may run after this method
        // has returned. It requests the next video before it tells the caller.
        Reward().ShowRewardAd(std::move(successAction), [failAction] {
            Reward().RequestReward();
            failAction();
        });
    } else {
        // Asks for a video for next time, while an interstitial stands in now. It gets the same
        // successAction, so a caller that grants a reward there grants it for the interstitial
        // too.
        Reward().RequestReward();
        Interstitial().ShowInterstitial(std::move(successAction), [failAction] {
            Interstitial().RequestInterstitial();
            failAction();
        });
    }
}

bool GameAdManager::IsVideoAdAvaliable() {
    return Reward().IsVideoAdAvaliable();
}

bool GameAdManager::IsInstAdAvaliable() {
    return Interstitial().IsInstAdAvaliable();
}
