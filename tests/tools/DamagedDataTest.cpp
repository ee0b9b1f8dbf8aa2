#include "engine/storage/DatabaseFile.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "playtest/Player.h"
#include "sdk/Framework/Base64.h"
#include "sdk/Save/SaveContainer.h"
#include "sdk/Save/XPlayerPrefs.h"

#include <cstdio>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

// Each case damages the data folder of a player who has cleared stage 1 with its first hint and answer unlocked, in
// a way that an unlucky or a hostile user might, and launches the game on it. Nothing that was earned may be lost:
// once the damage is undone, where it can be, a launch finds it all.

namespace playtest {
namespace {

namespace fs = std::filesystem;
using com::mirvok::orvanes::XPlayerPrefs;
using Json = nlohmann::json;

constexpr const char* CLEAR = "ClearStage1";
constexpr const char* LAUNCHES = "APPSTART_TIMES";
constexpr const char* SDK_FILE = "xplayerprefs.sav";
constexpr const char* SDK_BACKUP = "xplayerprefs.sav_bkdata";
constexpr const char* UNREADABLE = "セーブデータを読めません";
constexpr const char* LOST = "セーブデータがこわれています";
constexpr const char* RUNNING = "よるんの花は、もう起動しています";

/// Far deeper than a recursive copy of it can go on a thread's stack.
std::string DeepJson() {
    constexpr int DEPTH = 100'000;
    return R"({"x":)" + std::string(DEPTH, '[') + std::string(DEPTH, ']') + "}";
}

/// Far larger than memory, and taking no room on the disk.
void MakeHuge(const fs::path& file) {
    fs::resize_file(file, std::uintmax_t{1} << 40);
}

void Write(const fs::path& file, const std::string& bytes) {
    engine::WriteFileAtomically(file, bytes, engine::Durability::Cached);
}

/// What the hint unlocked in the reference holds: 1, 1 for its hint and its answer.
std::string FirstHintUnlocks(engine::DatabaseFile& database) {
    const auto rows = database.Run("SELECT is_hint FROM ProgressDataSource WHERE hint_no = "
                                   "(SELECT hint_no FROM ProgressDataSource ORDER BY id LIMIT 1)");
    return rows.empty() ? "none" : rows.front().at("is_hint");
}

/// Every entry of the folder: its kind, its permissions and, for a file, its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        std::string& described = entries[entry.path().filename()];
        described = fmt::format("{} {:o}", static_cast<int>(status.type()), static_cast<int>(status.permissions()));
        if (status.type() == fs::file_type::regular) {
            chmod(entry.path().c_str(), 0600);
            described += engine::ReadFile(entry.path()).value_or("?");
            chmod(entry.path().c_str(), static_cast<mode_t>(status.permissions()));
        }
    }
    return entries;
}

enum class Launch {
    /// The game in this process.
    Here,
    /// The game in another process, as another user where this one may read anything.
    AsAnotherUser,
    /// The game in another process, while this one plays on the same folder.
    BesideAnother,
};

/// What the launch on the damaged folder has shown.
struct Seen {
    std::string scene;
    std::vector<std::string> notices;
};

struct Case {
    const char* name;
    std::function<void(const fs::path& data)> damage;
    Launch launch = Launch::Here;
    /// The notice that the launch shows, if any.
    const char* notice = nullptr;
    /// Runs in the damaged launch, when it is in this process.
    std::function<void(Player& player)> during = [](Player&) {};
    /// Checks the folder that the damaged launch left, and undoes the damage where that is the player's to do.
    std::function<void(const fs::path& data)> after = [](const fs::path&) {};
    /// Whether the SDK's own count of launches goes on. It begins anew when both of its copies are damaged.
    bool keepsLaunches = true;
    /// Whether it still goes on once `after` has put things right. Without its file the SDK begins anew, by its own
    /// contract, so once a thing in the file's place is taken away it counts from one.
    bool keepsLaunchesAfter = true;
};

void PrintTo(const Case& damage, std::ostream* out) {
    *out << damage.name;
}

void PlantLinks(const fs::path& data) {
    Write(data.parent_path() / "victim", "not the game's");
    fs::remove(data / "progress.db.bak");
    fs::remove(data / "preferences.json.bak");
    for (const char* file : {"preferences.json", "progress.db", SDK_FILE})
        fs::create_symlink(data.parent_path() / "victim", data / (file + std::string(".tmp")));
}

/// Files that this user may not read, and `missing` taken away: the launch says so, and leaves them as they were.
Case UnreadableFiles(const char* name, std::vector<std::string> files, const char* missing = nullptr) {
    return {.name = name,
            .damage =
                [files, missing](const fs::path& data) {
                    if (missing)
                        fs::remove(data / missing);
                    // Another user must reach the folder and may write it: so only the files' modes keep it out.
                    fs::permissions(data.parent_path(), fs::perms::all);
                    fs::permissions(data, fs::perms::all);
                    for (const std::string& file : files)
                        fs::permissions(data / file, fs::perms::none);
                },
            .launch = Launch::AsAnotherUser,
            .notice = UNREADABLE,
            .after =
                [files](const fs::path& data) {
                    for (const std::string& file : files) {
                        EXPECT_EQ(fs::status(data / file).permissions(), fs::perms::none) << file;
                        fs::permissions(data / file, fs::perms::owner_read | fs::perms::owner_write);
                        EXPECT_THAT(engine::ReadFile(data / file).value_or(""), testing::HasSubstr("// crc32 "))
                            << file;
                    }
                }};
}

/// The SDK's file made into something that is not a file: it stays so, and is put right afterwards.
Case UnusableSdkFile(const char* name, void (*make)(const fs::path& file), fs::file_type kind) {
    return {.name = name,
            .damage = [make](const fs::path& data) { fs::remove(data / SDK_FILE), make(data / SDK_FILE); },
            .notice = UNREADABLE,
            .after =
                [kind](const fs::path& data) {
                    EXPECT_EQ(fs::symlink_status(data / SDK_FILE).type(), kind);
                    fs::remove(data / SDK_FILE);
                },
            .keepsLaunchesAfter = false};
}

const Case CASES[] = {
    {.name = "DeepSdkFile",
     .damage = [](const fs::path& data) { Write(data / SDK_FILE, com::mirvok::orvanes::PackContainer(DeepJson())); }},
    {.name = "DeepSdkBackupBesideADamagedFile",
     .damage =
         [](const fs::path& data) {
             Write(data / SDK_FILE, "rubbish");
             engine::Preferences preferences(data / "preferences.json");
             preferences.SetString(SDK_BACKUP,
                                   com::mirvok::orvanes::ToBase64(com::mirvok::orvanes::PackContainer(DeepJson())));
             preferences.Save();
         },
     .keepsLaunches = false},
    {.name = "DeepPreferences", .damage = [](const fs::path& data) { Write(data / "preferences.json", DeepJson()); }},
    UnreadableFiles("UnreadablePreferences", {"preferences.json", "preferences.json.bak"}),
    UnreadableFiles("UnreadableDatabase", {"progress.db", "progress.db.bak"}),
    // The good copy would be written to both places, were the other not looked at first.
    UnreadableFiles("UnreadableSpareCopies", {"preferences.json.bak", "progress.db.bak"}, "preferences.json"),
    {.name = "SecondCopy", .damage = [](const fs::path&) {}, .launch = Launch::BesideAnother, .notice = RUNNING},
    {.name = "DatabaseOfAnotherLayout",
     .damage =
         [](const fs::path& data) {
             std::string firstHint;
             {
                 engine::DatabaseFile database(data / "progress.db");
                 firstHint = database.Run("SELECT hint_no FROM ProgressDataSource ORDER BY id LIMIT 1")[0]["hint_no"];
             }
             fs::remove(data / "progress.db");
             fs::remove(data / "progress.db.bak");
             engine::DatabaseFile database(data / "progress.db");
             database.Run("CREATE TABLE SaveDataSource (id INTEGER PRIMARY KEY)");
             database.Run("CREATE TABLE ObjectDataSource (id INTEGER PRIMARY KEY, name TEXT)");
             database.Run("CREATE TABLE ProgressDataSource (id INTEGER PRIMARY KEY, hint_no INTEGER, is_hint INTEGER)");
             database.Run("INSERT INTO ProgressDataSource (hint_no, is_hint) VALUES (?, 1)", {firstHint});
             database.Save();
         },
     .notice = LOST,
     .after = [](const fs::path& data) { EXPECT_TRUE(fs::exists(data / "progress.db.damaged")); }},
    {.name = "HugeFiles",
     .damage =
         [](const fs::path& data) {
             for (const char* file : {"preferences.json", "progress.db", SDK_FILE})
                 MakeHuge(data / file);
         }},
    {.name = "PreferencesOfOtherKinds",
     .damage =
         [](const fs::path& data) {
             const std::string sealed = *engine::ReadFile(data / "preferences.json");
             Json values = Json::parse(sealed.substr(0, sealed.rfind("// crc32 ")));
             values.update(Json::parse(R"({"flag": true, "list": [1, "two", {"three": null}], "table": {"a": [false]},
                                           "large": 1099511627776, "negative": -1099511627776, "nothing": null})"));
             Write(data / "preferences.json", values.dump());
             fs::remove(data / "preferences.json.bak");
         },
     .after =
         [](const fs::path& data) {
             const std::string sealed = *engine::ReadFile(data / "preferences.json");
             const Json values = Json::parse(sealed.substr(0, sealed.rfind("// crc32 ")));
             EXPECT_EQ(values.value("flag", Json()), Json(true));
             EXPECT_EQ(values.value("list", Json()), Json::parse(R"([1, "two", {"three": null}])"));
             EXPECT_EQ(values.value("table", Json()), Json::parse(R"({"a": [false]})"));
             EXPECT_EQ(values.value("large", Json()), Json(std::int64_t{1} << 40));
             EXPECT_EQ(values.value("negative", Json()), Json(-(std::int64_t{1} << 40)));
             EXPECT_TRUE(values.contains("nothing"));
         }},
    {.name = "LinksAtTheTemporaryNames",
     .damage = PlantLinks,
     .after =
         [](const fs::path& data) {
             EXPECT_EQ(engine::ReadFile(data.parent_path() / "victim"), "not the game's");
             for (const char* file : {"preferences.json", "progress.db", "progress.db.bak", SDK_FILE})
                 EXPECT_EQ(fs::symlink_status(data / file).type(), fs::file_type::regular) << file;
         }},
    {.name = "TemporariesOfAKilledGame",
     .damage =
         [](const fs::path& data) {
             for (const char* file : {"preferences.json.tmp-4194303-0", "progress.db.tmp-4194303-7", "notes.txt"})
                 Write(data / file, "half written");
         },
     .after =
         [](const fs::path& data) {
             EXPECT_FALSE(fs::exists(data / "preferences.json.tmp-4194303-0"));
             EXPECT_FALSE(fs::exists(data / "progress.db.tmp-4194303-7"));
             EXPECT_TRUE(fs::exists(data / "notes.txt"));
         }},
    {.name = "SdkTextThatIsNotUtf8",
     .damage = [](const fs::path&) {},
     .during =
         [](Player& player) {
             EXPECT_FALSE(XPlayerPrefs::TrySetString("name", "\xff\xfe"));
             EXPECT_FALSE(XPlayerPrefs::TrySetInt("\xc3", 1));
             EXPECT_THAT(player.log.Take(engine::LogLevel::Error),
                         testing::ElementsAre(testing::HasSubstr("UTF-8"), testing::HasSubstr("UTF-8")));
             XPlayerPrefs::SetInt("later", 5);
             XPlayerPrefs::Save();
             EXPECT_EQ(XPlayerPrefs::GetString("name", "none"), "none");
         },
     .after =
         [](const fs::path& data) {
             EXPECT_THAT(engine::ReadFile(data / SDK_FILE).value_or(""), testing::HasSubstr(R"("later","Value":5)"));
         }},
    UnusableSdkFile(
        "SdkFileThatIsAFolder", [](const fs::path& file) { fs::create_directory(file); }, fs::file_type::directory),
    UnusableSdkFile(
        "SdkFileThatIsAPipe", [](const fs::path& file) { mkfifo(file.c_str(), 0600); }, fs::file_type::fifo),
    UnusableSdkFile(
        "SdkFileThatLeadsToADevice", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
        fs::file_type::symlink),
};

struct DamagedData : testing::TestWithParam<Case> {
    /// The game in this process on the folder, at its title once the SDK has counted the launch.
    std::unique_ptr<Player> Start() {
        auto player = std::make_unique<Player>(playtest::Setup{.options = {.data = data}});
        player->Wait(3);
        return player;
    }

    static Seen SeenIn(const Player& player) { return {engine::World::Get().SceneName(), player.Look().notices}; }

    /// The game in a process of its own, as another user if `otherUser`, told to settle and show its state.
    Seen StartElsewhere(bool otherUser) {
        const std::string user =
            otherUser && geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
        const std::string command = fmt::format("printf 'settle\\nwait 3\\nstate\\n' | {}'{}' --data '{}' 2>&1", user,
                                                YORUN_PLAYTEST, data.string());
        std::string output;
        std::FILE* answers = popen(command.c_str(), "r");
        for (char buffer[4096]; answers && std::fgets(buffer, sizeof buffer, answers);)
            output += buffer;
        EXPECT_EQ(answers ? pclose(answers) : -1, 0) << output;
        const std::string last = output.substr(output.rfind('\n', output.size() - 2) + 1);
        const Json state = Json::parse(last, nullptr, false);
        EXPECT_TRUE(state.value("ok", false)) << output;
        return {state.value("scene", "?"), state.value("notices", std::vector<std::string>{})};
    }

    /// All that the reference earned, as the running game finds it.
    void ExpectAllEarned(const Player& player, int launchesBefore, bool keepsLaunches) {
        EXPECT_EQ(engine::Preferences::Get().GetInt(CLEAR), 1);
        EXPECT_EQ(FirstHintUnlocks(engine::DatabaseFiles::Get().Open("progress.db")), "1");
        if (keepsLaunches) {
            EXPECT_GT(XPlayerPrefs::GetInt(LAUNCHES), launchesBefore);
        }
        EXPECT_THAT(player.Look().notices, testing::IsEmpty());
    }

    engine::TemporaryFolder temporary;
    fs::path data = temporary.Path() / "data";
};

TEST_P(DamagedData, NothingEarnedIsLost) {
    const Case& damage = GetParam();
    int launchesBefore = 0;
    {
        Start();
        const auto player = Start();
        engine::Preferences::Get().SetInt(CLEAR, 1);
        engine::DatabaseFiles::Get()
            .Open("progress.db")
            .Run("UPDATE ProgressDataSource SET is_hint = 1, is_answer = 1 "
                 "WHERE hint_no = (SELECT hint_no FROM ProgressDataSource "
                 "ORDER BY id LIMIT 1)");
        launchesBefore = XPlayerPrefs::GetInt(LAUNCHES);
        ASSERT_GT(launchesBefore, 1);
    }
    damage.damage(data);

    Seen seen;
    if (damage.launch == Launch::Here) {
        const auto player = Start();
        seen = SeenIn(*player);
        if (damage.keepsLaunches) {
            EXPECT_GT(XPlayerPrefs::GetInt(LAUNCHES), launchesBefore);
        }
        damage.during(*player);
        EXPECT_NO_THROW(player->CheckLog());
    } else if (damage.launch == Launch::AsAnotherUser) {
        seen = StartElsewhere(true);
    } else {
        const auto first = Start();
        const auto before = Snapshot(data);
        seen = StartElsewhere(false);
        EXPECT_EQ(Snapshot(data), before) << "the second copy wrote in the folder";
        EXPECT_EQ(seen.scene, "");
    }
    if (damage.launch != Launch::BesideAnother) {
        EXPECT_EQ(seen.scene, "Title");
    }
    EXPECT_EQ(seen.notices, damage.notice ? std::vector<std::string>{damage.notice} : std::vector<std::string>{});
    damage.after(data);

    const auto player = Start();
    ExpectAllEarned(*player, launchesBefore, damage.keepsLaunches && damage.keepsLaunchesAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedData, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace playtest
