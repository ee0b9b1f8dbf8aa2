#pragma once

#include "sdk/Framework/SingletonMono.h"

#include <functional>

/// The game's one way to advertisements: the banner, interstitials and rewarded videos.
class GameAdManager final : public com::mirvok::orvanes::SingletonMono<GameAdManager> {
public:
    static constexpr int mDefaultInstCounter = 5;
    static constexpr int inst_interval = 180; ///< Seconds.

    static int InstCounter() { return mDefaultInstCounter; }

    /// Until this has run, RequestAds and ShowInterstitial do nothing.
    void Init();
    void RequestAds();

    /// It stays through all later scenes.
    void ShowBanner();
    void RemoveBanner();
    void ShowInterstitial();
    /// Shows a rewarded video or, if none is ready, an interstitial in its place. One of the two actions runs when it
    /// is over, which may be before this returns.
    void ShowVideo(std::function<void()> successAction, std::function<void()> failAction);

    bool IsVideoAdAvaliable();
    bool IsInstAdAvaliable();

private:
    bool isInit = false;
};
