#pragma once

#include "sdk/Framework/IgnoringCase.h"

#include <map>
#include <optional>
#include <string>

namespace com::mirvok::orvanes {

enum class E_AndroidAdPlatform { NONE = 0, OVADSDK = 1 };
enum class E_IOSAdPlatform { NONE = 0, MEDIATION = 2 };

/// Who serves each kind of advertisement, and the ids that those services know the game by.
struct ScriptableOVADConfig {
    struct GameADIDItem {
        std::string Key;
        std::string Value;
    };

    // The key of an id is a service's tag and a suffix.
    static constexpr const char* TAG_TAPDB = "tapdb";
    static constexpr const char* TAG_TALKINGDATA = "td";
    static constexpr const char* TAG_OVAD = "ovad";
    static constexpr const char* TAG_MEDIATION = "mediation";
    static constexpr const char* BANNER_SUFFIX = ".banner";
    static constexpr const char* APPID_SUFFIX = ".appid";
    static constexpr const char* APPKEY_SUFFIX = ".appkey";
    static constexpr const char* INST_SUFFIX = ".inst";
    static constexpr const char* VIDEO_SUFFIX = ".video";
    static constexpr const char* VERSION_SUFFIX = ".version";
    static constexpr const char* CHANNEL_SUFFIX = ".channel";

    /// From the asset "OVAdConfigData.json". Nothing if that is missing, or unreadable, which is logged.
    static std::optional<ScriptableOVADConfig> Load();

    /// Takes the ids from the asset "AndroidConfig/OVADLocalData.json". They stay as they are if that is missing, or
    /// unreadable, which is logged.
    void LoadConfigureJson();
    std::optional<std::string> GetAdConfigureID(std::string_view key) const;

    E_AndroidAdPlatform AndroidBannerPlatform = E_AndroidAdPlatform::OVADSDK;
    E_IOSAdPlatform IOSBannerPlatform = E_IOSAdPlatform::MEDIATION;
    E_AndroidAdPlatform AndroidInstPlatform = E_AndroidAdPlatform::OVADSDK;
    E_IOSAdPlatform IOSInstPlatform = E_IOSAdPlatform::MEDIATION;
    E_AndroidAdPlatform AndroidVideoPlatform = E_AndroidAdPlatform::OVADSDK;
    E_IOSAdPlatform IOSVideoAdPlatform = E_IOSAdPlatform::MEDIATION;
    std::map<std::string, std::string, IgnoringCase> AdConfigureIDs;
};

} // namespace com::mirvok::orvanes
