#pragma once

#include "engine/platform/JavaBridge.h"

#include <string>
#include <string_view>

namespace com::mirvok::orvanes {

/// The bridge to the publisher's Java utilities, and the few of them that need no Java.
class OVCoreUtils {
public:
    static constexpr const char* JAVA_CLASS = "com.mirvok.ovjniutils.ovcoreutils.OVCoreUtils";
    static constexpr const char* JNIAPKHELPER_PACKAGE_NAME = "com.mirvok.ovjniutils.ovcoreutils.apk";
    static constexpr const char* JNIAPKHELPER_CLASS_NAME = "OVApkUtils";
    static constexpr const char* JNIAPKHELPER_METHOD_getDataFromAssets = "getDataFromAssets";
    static constexpr const char* JNIAPKHELPER_METHOD_getDataFromAPK = "getDataFromAPK";

    /// The publisher's settings for one distribution channel, from the package's "GameConf.json".
    struct GameConf {
        bool ShowVantoAd = true;
        bool ShowExternalLinks = true;
        bool ShowContact = true;
        bool EnableFcm = false;
        bool IsCn = true;
        std::string AnalyticsChannelID = "AppStore";
    };

    /// Standard Base64 of text, without Java.
    struct Encrypter {
        enum class Encoding { Utf8, Utf16 };

        /// Gives `source` back if it cannot be put into that encoding.
        static std::string Base64Encode(Encoding encoding, const std::string& source);
        static std::string Base64Encode(const std::string& source) { return Base64Encode(Encoding::Utf8, source); }
        /// Raises if `result` is not Base64, and gives it back if what it holds is no text in that encoding.
        static std::string Base64Decode(Encoding encoding, const std::string& result);
        static std::string Base64Decode(const std::string& result) { return Base64Decode(Encoding::Utf8, result); }
    };

    /// Asked for anew every time, as the system may replace it.
    static engine::JavaObject Activity();

    // These let a JavaError through.

    /// `code` is one of GameConsts.
    static void BroadcastCommand(int code, const std::string& command);
    static void UnlockAchievement(const std::string& achievementId);
    static void ShowAchievement();
    static void SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                            const std::string& imagePath);
    static void ExecApplicationQuit();
    static engine::JavaBytes GetDataFromAssets(const std::string& fileName);
    static engine::JavaBytes GetDataFromAPK(const std::string& fileName);
    static bool IsAppOnDevice(const std::string& packageName);

    // When Java fails, these answer with nothing, false or "unknown".

    static std::string ReadTextFileFromAssets(const std::string& fileName);
    static std::string EncodeBase64(const std::string& value);
    static std::string DecodeBase64(const std::string& value);
    static std::string GetDeviceCRC();
    static std::string GetAppName();
    static std::string GetAppVersion();
    static bool IsDebugVersion();
    static bool JoinQQGroup();
    static void ShowAlertDialog(const std::string& title, const std::string& desc);
    /// Reads the file anew. If it is missing or unreadable, the defaults hold.
    static GameConf GetGameConf();

    /// 32 lower-case hexadecimal digits.
    static std::string GetMD5Hash(std::string_view msg);
    static bool isChineseUser();
};

} // namespace com::mirvok::orvanes
