/*
 * Adds up frame time while armed, then disarms itself and shows the interstitial.
 */
#include "library/WaitAdview.h"

#include "engine/core/Clock.h"
#include "sdk/GameAdManager.h"

void WaitAdview::InterstitialCall() {
    GameAdManager::Instance().ShowInterstitial();
    Object().SetActive(false);
}

void WaitAdview::OnUpdate() {
    constexpr float DELAY_SECONDS = 2;
    if (!isadtime)
        return;
    addTime += Clock::Get().DeltaTime();
    if (addTime < DELAY_SECONDS)
        return;
    // Cleared before the show, so arming it again counts the full two seconds.
    isadtime = false;
    addTime = 0;
    if (!isAdAppOpen)
        InterstitialCall();
}
