/*
 * Forwards the game's advertisement calls to the one OVADSDK instance, handing over the success
 * and fail callbacks by move. In the other direction, OnMessage matches a message by name and sets
 * or lifts the game pause in OrvanesSystem. The only state held here is the flag that guards Init.
 */
#include "sdk/Ads/OrvanesOVADSDKAndroid.h"

#include "sdk/OrvanesSystem.h"

namespace com::mirvok::orvanes {

void OrvanesOVADSDKAndroid::Init() {
    // The flag is set before Initialize runs, so a later or nested call does nothing.
    if (!std::exchange(m_bInitialized, true))
        OVADSDK::Instance().Initialize();
}

void OrvanesOVADSDKAndroid::SetBannerLayout(OrvanesAdBannerGravity gravity, int /*width*/, int /*height*/) {
    using enum OVADSDK::OVADBannerGravity;
    // Any gravity other than TOP ends up at the bottom.
    OVADSDK::Instance().SetBannerLayoutGravity(gravity == OrvanesAdBannerGravity::TOP ? TOP : BOTTOM);
}

void OrvanesOVADSDKAndroid::ShowRewardAd(AdCallback successCallback, AdCallback failCallback) {
    OVADSDK::Instance().ShowVideoAd(std::move(successCallback), std::move(failCallback));
}

void OrvanesOVADSDKAndroid::ShowInterstitial(AdCallback successCallback, AdCallback failCallback) {
    OVADSDK::Instance().ShowInterstitialAd(std::move(successCallback), std::move(failCallback));
}

void OrvanesOVADSDKAndroid::ReportCustomEvent(const std::string& eventId, const AdEventValues* valueMap) {
    OVADSDK::Instance().ReportCustomEvent(eventId, valueMap);
}

void OrvanesOVADSDKAndroid::SEND_GAME_PAUSE() {
    OrvanesSystem::SetGamePauseActive(true);
}

void OrvanesOVADSDKAndroid::SEND_GAME_LIVE() {
    OrvanesSystem::SetGamePauseActive(false);
}

bool OrvanesOVADSDKAndroid::OnMessage(const engine::Message& message) {
    if (message.name == "SEND_GAME_PAUSE")
        SEND_GAME_PAUSE();
    else if (message.name == "SEND_GAME_LIVE")
        SEND_GAME_LIVE();
    else
        return false;
    // True means that the message was consumed; false leaves it to others.
    return true;
}

} // namespace com::mirvok::orvanes
