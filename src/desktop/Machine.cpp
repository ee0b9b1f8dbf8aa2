/*
 * Works out where the game's files lie and which language the player uses, from the environment
 * and the running program's path, and gathers the result in a HostInfo for the Host.
 */
#include "desktop/Machine.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace desktop {
namespace {

// An unset variable reads as an empty one, since a std::string must not be built from null.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

engine::Language SystemLanguage() {
    using enum engine::Language;
    // The first match wins, so the longer Chinese prefixes must stand before "zh": "zh_TW.UTF-8"
    // gives ChineseTraditional, "zh_CN.UTF-8" falls through to ChineseSimplified.
    constexpr std::pair<const char*, engine::Language> PREFIXES[] = {{"ja", Japanese},
                                                                     {"en", English},
                                                                     {"zh_TW", ChineseTraditional},
                                                                     {"zh_HK", ChineseTraditional},
                                                                     {"zh", ChineseSimplified}};
    std::string locale;
    // The first variable that is not empty decides, even if its language is not in the table.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale.empty())
            locale = Variable(name);
    for (const auto& [prefix, language] : PREFIXES)
        if (locale.starts_with(prefix))
            return language;
    return Other;
}

} // namespace

std::filesystem::path ContentFolder() {
    // A program at /opt/game/bin/run finds /opt/game/share/yorun. The link gives the program's
    // real place, whatever the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "yorun";
}

std::filesystem::path UserDataFolder() {
    // A relative path in the variable is to be ignored.
    if (const std::filesystem::path base = Variable("XDG_DATA_HOME"); base.is_absolute())
        return base / "yorun";
    std::filesystem::path home = Variable("HOME");
    // The user database is asked only when HOME is unset or empty.
    if (const passwd* user = home.empty() ? getpwuid(getuid()) : nullptr)
        home = user->pw_dir;
    return home / ".local" / "share" / "yorun";
}

engine::HostInfo DescribeMachine(std::filesystem::path dataPath, std::filesystem::path contentPath) {
    return {.platform = engine::Platform::Desktop,
            .identifier = "com.mirvok.yorun",
            .dataPath = std::move(dataPath),
            .contentPath = contentPath,
            .packagePath = contentPath / "package",
            .language = SystemLanguage(),
            .deviceModel = "Linux desktop"};
}

} // namespace desktop
