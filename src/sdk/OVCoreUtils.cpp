/*
 * Passes requests to static methods of the publisher's Java classes through JavaBridge, and does
 * some text encoding, the MD5 hash and the language check natively. CallCore reaches the main
 * utility class, ReadPackage the one that reads package files. Methods that wrap their call in
 * AnswerOr turn a JavaError into a fallback; the rest let it escape. No state is kept here, so the
 * activity is looked up again for each call that needs it.
 */
#include "sdk/OVCoreUtils.h"

#include "engine/core/Log.h"
#include "engine/platform/Host.h"
#include "sdk/Framework/FrameworkUtils.h"
#include "sdk/Framework/LibCrypto.h"
#include "sdk/GameConsts.h"

#include <fmt/format.h>
#include <openssl/md5.h>
#include <utf8.h>

namespace com::mirvok::orvanes {

using namespace engine;

// The member names double as JSON keys, so renaming a field changes what is read. A key missing
// from the file keeps its default; a value of the wrong type raises instead.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OVCoreUtils::GameConf, ShowVantoAd, ShowExternalLinks, ShowContact,
                                                EnableFcm, IsCn, AnalyticsChannelID)

namespace {

JavaValue CallCore(const std::string& method, const JavaArguments& arguments) {
    return JavaBridge::Get().CallStatic(OVCoreUtils::JAVA_CLASS, method, arguments);
}

JavaBytes ReadPackage(const std::string& method, const std::string& fileName) {
    const std::string reader =
        fmt::format("{}.{}", OVCoreUtils::JNIAPKHELPER_PACKAGE_NAME, OVCoreUtils::JNIAPKHELPER_CLASS_NAME);
    return JavaCast<JavaBytes>(JavaBridge::Get().CallStatic(reader, method, {OVCoreUtils::Activity(), fileName}));
}

// The cast runs inside the try as well, so a JavaError from either step yields the fallback; other
// exceptions pass through. Callers with a text fallback name T, since a literal would otherwise
// make it const char*.
template <class T, class Call>
T AnswerOr(T fallback, Call call) {
    try {
        return JavaCast<T>(call());
    } catch (const JavaError&) {
        return fallback;
    }
}

std::string AskAboutApp(const std::string& method) {
    return AnswerOr<std::string>("unknown", [&] { return CallCore(method, {OVCoreUtils::Activity()}); });
}

} // namespace

std::string OVCoreUtils::Encrypter::Base64Encode(Encoding encoding, const std::string& source) {
    // The conversion to UTF-16 raises on malformed UTF-8, so such text is turned back here for
    // both encodings.
    if (!utf8::is_valid(source))
        return source;
    if (encoding == Encoding::Utf8)
        return ToBase64(source);
    std::string bytes;
    // Low byte first, without a byte order mark: "A" becomes 41 00 and then "QQA=". A character
    // beyond U+FFFF takes two units, hence four bytes.
    for (const char16_t unit : utf8::utf8to16(source))
        bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return ToBase64(bytes);
}

std::string OVCoreUtils::Encrypter::Base64Decode(Encoding encoding, const std::string& result) {
    const std::string bytes = FromBase64(result);
    if (encoding == Encoding::Utf8)
        return utf8::is_valid(bytes) ? bytes : result;
    if (bytes.size() % 2 != 0)
        return result;
    std::u16string units;
    // The mask undoes the sign extension of a signed char: without it a low byte of E9 would set
    // the upper eight bits too. The bytes 41 00 give back U+0041.
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        units += static_cast<char16_t>((bytes[i] & 0xFF) | (bytes[i + 1] & 0xFF) << 8);
    try {
        return utf8::utf16to8(units);
    } catch (const utf8::exception&) {
        return result;
    }
}

JavaObject OVCoreUtils::Activity() {
    return JavaCast<JavaObject>(JavaBridge::Get().GetStatic(JavaBridge::PLAYER_CLASS, JavaBridge::ACTIVITY_FIELD));
}

void OVCoreUtils::BroadcastCommand(int code, const std::string& command) {
    CallCore("broadcastCommand", {Activity(), code, command});
}

void OVCoreUtils::UnlockAchievement(const std::string& achievementId) {
    LogInfo("UnlockAchievement: {}", achievementId);
    BroadcastCommand(GameConsts::UnlockAchievement, achievementId);
}

void OVCoreUtils::ShowAchievement() {
    BroadcastCommand(GameConsts::ShowAchievement, "");
}

void OVCoreUtils::SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                              const std::string& imagePath) {
    // Title "Hi", desc "Play" and url "u" give "【Hi】", a line break and "Play u"; an empty title
    // leaves out the brackets and the break.
    const std::string heading = title.empty() ? "" : "【" + title + "】\n";
    CallCore("openShareDialog", {Activity(), heading + desc + " " + url, imagePath});
}

void OVCoreUtils::ExecApplicationQuit() {
    CallCore("execApplicationQuit", {});
}

JavaBytes OVCoreUtils::GetDataFromAssets(const std::string& fileName) {
    return ReadPackage(JNIAPKHELPER_METHOD_getDataFromAssets, fileName);
}

JavaBytes OVCoreUtils::GetDataFromAPK(const std::string& fileName) {
    return ReadPackage(JNIAPKHELPER_METHOD_getDataFromAPK, fileName);
}

bool OVCoreUtils::IsAppOnDevice(const std::string& packageName) {
    return JavaCast<bool>(CallCore("isAppOnDevice", {Activity(), packageName}));
}

std::string OVCoreUtils::ReadTextFileFromAssets(const std::string& fileName) {
    return AnswerOr<std::string>("", [&] { return CallCore("readTextFileFromAssets", {Activity(), fileName}); });
}

std::string OVCoreUtils::EncodeBase64(const std::string& value) {
    return AnswerOr<std::string>("", [&] { return CallCore("encodeBase64", {value}); });
}

std::string OVCoreUtils::DecodeBase64(const std::string& value) {
    return AnswerOr<std::string>("", [&] { return CallCore("decodeBase64", {value}); });
}

std::string OVCoreUtils::GetDeviceCRC() {
    return AskAboutApp("getDeviceCRC");
}

std::string OVCoreUtils::GetAppName() {
    return AskAboutApp("getAppName");
}

std::string OVCoreUtils::GetAppVersion() {
    return AskAboutApp("getAppVersion");
}

bool OVCoreUtils::IsDebugVersion() {
    return AnswerOr(false, [] { return CallCore("isDebugVersion", {Activity()}); });
}

bool OVCoreUtils::JoinQQGroup() {
    return AnswerOr(false, [] { return JavaBridge::Get().Call(Activity(), "joinQQGroup", {}); });
}

void OVCoreUtils::ShowAlertDialog(const std::string& title, const std::string& desc) {
    if (Host::Get().info.isEditor)
        LogInfo("[{}]{}", title, desc);
    else
        AnswerOr(std::monostate{}, [&] { return CallCore("showAlertDialog", {Activity(), title, desc}); });
}

OVCoreUtils::GameConf OVCoreUtils::GetGameConf() {
    try {
        // A failed read arrives as empty text, which is not valid JSON, so it is handled by the
        // same catch as a malformed file.
        return FrameworkUtils::JsonDeserialize<GameConf>(ReadTextFileFromAssets("GameConf.json"));
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

std::string OVCoreUtils::GetMD5Hash(std::string_view msg) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    const LibCrypto& crypto = LibCrypto::Get();
    if (!crypto.digest(msg.data(), msg.size(), digest.data(), nullptr, crypto.md5(), nullptr))
        throw std::runtime_error("this system offers no MD5");
    // Each of the 16 bytes is padded to two digits, so 0A prints as "0a" and the length stays at
    // 32.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool OVCoreUtils::isChineseUser() {
    // Goes by the language setting, not by GameConf::IsCn; Traditional Chinese does not count.
    return Host::Get().info.language == Language::ChineseSimplified;
}

} // namespace com::mirvok::orvanes
