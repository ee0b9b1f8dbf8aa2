#pragma once

#include "sdk/Links.h"

/// The framework's constants.
struct BaseConstant {
    // Preference keys.
    static constexpr const char* SYSTEM_MUTE_BGM = "System_MuteBGM";
    static constexpr const char* SYSTEM_MUTE_SE = "System_MuteSE";
    /// -1 outside the stages.
    static constexpr const char* GAME_STAGE_NUM = "Game_StageNum";

    // What the progress bar shows.
    static constexpr bool PROGBAR_SIZE_USE = true;
    static constexpr const char* PROGBAR_SIZE_UNIT = "Byte";
    static constexpr bool PROGBAR_PERCENT_USE = true;
    /// "F" and the number of decimals.
    static constexpr const char* PROGBAR_PERCENT_DOT = "F1";

    // The names of the data sheets, which are also the keys of the data assets.
    static constexpr const char* SHEET_NAME_TEXT = "STAGE";
    static constexpr const char* SHEET_NAME_OBJECT = "OBJECTDATA";
    static constexpr const char* SHEET_NAME_PROGRESS = "PROGRESS";
    static constexpr const char* SHEET_NAME_HINT = "HINT";

    static constexpr const char* DEVELOPPER_ANDROID_URL = links::DEVELOPER_ANDROID;
    static constexpr const char* DEVELOPPER_iOS_URL = links::DEVELOPER_IOS;
    /// "{0}" stands for the text to share.
    static constexpr const char* TWITTER_URL = links::SHARE_TWITTER;
    static constexpr const char* LINE_URL = links::SHARE_LINE;
    static constexpr const char* LINE_FRIENDS_URL = "";
    static constexpr const char* FACEBOOK_URL = "";
    static constexpr const char* TIKTOK_URL = "";
    static constexpr const char* INSTAGRAM_URL = "";
};
