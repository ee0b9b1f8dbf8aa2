/*
 * Gives an installation its lasting random id, and strips byte order marks for the header's
 * templates before they decode or parse text.
 */
#include "sdk/Framework/FrameworkUtils.h"

#include "engine/core/Log.h"
#include "engine/platform/Host.h"
#include "engine/storage/Preferences.h"

#include <fmt/format.h>
#include <uuid/uuid.h>

namespace com::mirvok::orvanes {

using namespace engine;

std::string FrameworkUtils::GetRandomUserId() {
    constexpr std::string_view KEY = "player-uuid";
    Preferences& preferences = Preferences::Get();
    std::string id = preferences.GetString(KEY);
    // An empty value counts as no id and leads to a new one.
    if (!id.empty()) {
        LogInfo("{}", id);
        return id;
    }

    const Platform platform = Host::Get().info.platform;
    const char* prefix = platform == Platform::Ios ? "ios" : platform == Platform::Android ? "android" : "player";
    uuid_t guid;
    uuid_generate_random(guid);
    // Two digits for each of the 16 bytes, so 0x0a gives "0a" and the part after the prefix stays
    // 32 long.
    id = fmt::format("{}{:02x}", prefix, fmt::join(guid, ""));
    preferences.SetString(KEY, id);
    preferences.Save();
    return id;
}

// Repeated marks go too. The result points into `text`, so it must not outlive those characters.
std::string_view FrameworkUtils::TrimByteOrderMarks(std::string_view text) {
    constexpr std::string_view MARK = "\uFEFF";
    while (text.starts_with(MARK))
        text.remove_prefix(MARK.size());
    while (text.ends_with(MARK))
        text.remove_suffix(MARK.size());
    return text;
}

} // namespace com::mirvok::orvanes
