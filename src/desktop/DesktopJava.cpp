/*
 * Stands in for Java by comparing class, method and field names as strings. The game gets the
 * activity from GetStatic, passes it to Call for the files directory, and asks that object for its
 * path; static calls read package files or go to the Host. Whatever is not matched here is handed
 * to the JavaBridge base class.
 */
#include "desktop/DesktopJava.h"

#include "engine/platform/Host.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace desktop {
namespace {

using namespace engine;

constexpr std::string_view CORE_CLASS = "com.mirvok.ovjniutils.ovcoreutils.OVCoreUtils";
constexpr std::string_view PACKAGE_CLASS = "com.mirvok.ovjniutils.ovcoreutils.apk.OVApkUtils";
constexpr int AGE_RATING_COMMAND = 1001;

// These objects are only tokens: they are handed out below and recognised again by comparison in
// Call.
const JavaObject ACTIVITY{"android.app.Activity"};
const JavaObject FILES_DIRECTORY{"java.io.File"};

/// Most methods take the activity first, so their own arguments count from 1.
template <class T = std::string>
T Argument(const JavaArguments& arguments, std::size_t index) {
    // An index past the end casts an empty JavaValue instead of reading outside the list.
    return JavaCast<T>(index < arguments.size() ? arguments[index] : JavaValue{});
}

/// The game's package folder stands in for a phone package's assets. No name leads out of it.
std::string ReadAsset(const std::filesystem::path& name) {
    // The count compares whole path elements, so "a..b" passes but "a/../b" is refused, even
    // though it would stay inside. A refused name and an unreadable file end in the same error.
    if (name.is_relative() && std::ranges::count(name, "..") == 0)
        if (auto bytes = ReadFile(Host::Get().info.packagePath / name))
            return std::move(*bytes);
    throw JavaError("the package holds no asset " + name.string());
}

JavaBytes ReadAssetBytes(const std::filesystem::path& name) {
    const std::string bytes = ReadAsset(name);
    return {bytes.begin(), bytes.end()};
}

/// The other commands are for store services, of which a desktop has none.
void RunCommand(int code) {
    if (code == AGE_RATING_COMMAND)
        Host::Get().ShowMessage("対象年齢について", "8歳以上の方に向けた物語です。\n"
                                                    "幽霊や、家族との別れをえがいています。\n"
                                                    "課金や、ほかの人との通信はありません。");
}

// An empty optional means that the method is unknown here and CallStatic should ask the base
// class. A handled method without a result must return an engaged, empty JavaValue, or it would be
// passed on after it had already acted. A command code that RunCommand ignores still counts as
// handled.
std::optional<JavaValue> CallCore(const std::string& method, const JavaArguments& arguments) {
    Host& host = Host::Get();
    if (method == "readTextFileFromAssets")
        return ReadAsset(Argument(arguments, 1));
    if (method == "getAppName")
        return "よるんの花";
    if (method == "isDebugVersion" || method == "isAppOnDevice")
        return false;

    if (method == "broadcastCommand")
        RunCommand(Argument<std::int32_t>(arguments, 1));
    else if (method == "showAlertDialog")
        host.ShowMessage(Argument(arguments, 1), Argument(arguments, 2));
    else if (method == "openShareDialog")
        host.Share(Argument(arguments, 1), Argument(arguments, 2));
    else if (method == "execApplicationQuit")
        host.Quit();
    else
        return std::nullopt;
    return JavaValue{};
}

} // namespace

JavaValue DesktopJava::CallStatic(const std::string& className, const std::string& method,
                                  const JavaArguments& arguments) {
    if (className == CORE_CLASS)
        if (auto answer = CallCore(method, arguments))
            return std::move(*answer);
    if (className == PACKAGE_CLASS && method == "getDataFromAssets")
        return ReadAssetBytes(Argument(arguments, 1));
    // These names begin with the archive's own folder: "assets/a/b.txt" becomes "a/b.txt". A name
    // outside it, such as "lib/b.txt", becomes "../lib/b.txt", which ReadAsset refuses.
    if (className == PACKAGE_CLASS && method == "getDataFromAPK")
        return ReadAssetBytes(std::filesystem::path(Argument(arguments, 1)).lexically_relative("assets"));
    return JavaBridge::CallStatic(className, method, arguments);
}

JavaValue DesktopJava::Call(const JavaObject& object, const std::string& method, const JavaArguments& arguments) {
    if (object == ACTIVITY && method == "getFilesDir")
        return FILES_DIRECTORY;
    // The dots are folded as text, without looking at the disk, so the folder need not exist yet.
    if (object == FILES_DIRECTORY && method == "getCanonicalPath")
        return absolute(Host::Get().info.dataPath).lexically_normal().string();
    return JavaBridge::Call(object, method, arguments);
}

JavaValue DesktopJava::GetStatic(const std::string& className, const std::string& field) {
    if (className == PLAYER_CLASS && field == ACTIVITY_FIELD)
        return ACTIVITY;
    return JavaBridge::GetStatic(className, field);
}

} // namespace desktop
