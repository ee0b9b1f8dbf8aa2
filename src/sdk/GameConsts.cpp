/*
 * Picks the game's identifier and web addresses by the platform that the host reports, anew at
 * each call. Platforms other than Android and iOS fall back to the publisher's address.
 */
#include "sdk/GameConsts.h"

#include "engine/platform/Host.h"
#include "sdk/Links.h"
#include "sdk/OVCoreUtils.h"

using com::mirvok::orvanes::OVCoreUtils;
using engine::Host;
using engine::Platform;

const std::string& GameConsts::BUNDLE_ID() {
    return Host::Get().info.identifier;
}

std::string GameConsts::GAME_INFO_URL() {
    const Platform platform = Host::Get().info.platform;
    if (platform == Platform::Android)
        return links::MARKET_ANDROID + BUNDLE_ID();
    return platform == Platform::Ios ? links::STORE_IOS : links::PUBLISHER;
}

std::string GameConsts::GAME_REVIEW_URL() {
    // Only iOS has a review address of its own; Android gets its store page.
    return Host::Get().info.platform == Platform::Ios ? links::REVIEWS_IOS : GAME_INFO_URL();
}

std::string GameConsts::GAME_PP_URL() {
    const Platform platform = Host::Get().info.platform;
    if (platform == Platform::Android)
        return OVCoreUtils::GetGameConf().IsCn ? links::PRIVACY_ANDROID_CHINA : links::PRIVACY_ANDROID;
    return platform == Platform::Ios ? links::PRIVACY_IOS : links::PUBLISHER;
}
