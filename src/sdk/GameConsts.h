#pragma once

#include <string>

/// The publisher's command codes, for OVCoreUtils::BroadcastCommand, and its links for the platform that is running.
class GameConsts {
public:
    static constexpr int OnLogin = 1000;
    /// Shows the age-rating notice.
    static constexpr int OpenCadpa = 1001;
    static constexpr int OpenMoment = 1002;
    static constexpr int UnlockAchievement = 1003;
    static constexpr int ShowAchievement = 1004;
    static constexpr int ShowInterstitialFail = 1005;

    static const std::string& BUNDLE_ID();
    static std::string GAME_INFO_URL();
    static std::string GAME_REVIEW_URL();
    /// The privacy policy.
    static std::string GAME_PP_URL();
};
