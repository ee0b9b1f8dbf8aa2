/*
 * Drives the preferences and the progress database through repeated launches on one temporary
 * folder, with files deleted, cut, garbled or blocked in between. A Launch opens both stores, Earn
 * writes the same name to each and saves, and destroying the object stands for quitting, so the
 * next Launch sees just what reached the disk. The fixture gives each test its own folder and
 * captures the log, whose warnings are part of what some tests check.
 */
#include "engine/core/LogCapture.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

// Columns ties column names to the addresses of this object's fields. A query fills the columns it
// selects and the others keep the defaults below, so an id of 0 can simply mean that id was not
// selected.
struct Step {
    static constexpr const char* TABLE = "Step";
    int id = 0;
    std::string name;
    int stage = -1;
    engine::Columns Columns() { return {{"id", &id}, {"name", &name}, {"stage", &stage}}; }
};

/// The player's files as one launch sees them.
struct Launch {
    explicit Launch(const fs::path& folder) : preferences(folder / "preferences.json"), files(folder) {}

    // Runs several times, within one launch and across launches, so CreateTable has to accept a
    // table that already exists.
    void Earn(const std::string& name) {
        preferences.SetString("last", name);
        database.CreateTable<Step>();
        database.Execute("INSERT INTO Step (name) VALUES (?)", {name});
        files.Save();
        preferences.Save();
    }
    std::size_t Steps() { return database.Query<Step>("SELECT id FROM Step").size(); }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Step& step : database.Query<Step>("SELECT name FROM Step ORDER BY id"))
            names.push_back(step.name);
        return names;
    }
    bool WasLost() const { return preferences.WasLost() || files.WasLost(); }

    // Members are built in this order and destroyed in reverse, so the database goes away before
    // the files object that saves it.
    Preferences preferences;
    DatabaseFiles files;
    Database database;
};

struct Storage : testing::Test {
    LogCapture log;
    TemporaryFolder temporary;
    // Neither level exists at first, so whatever writes first has to create both. The unwritable
    // folder test depends on the name "not" to put a plain file in the way.
    fs::path folder = temporary.Path() / "not" / "yet";
};

TEST_F(Storage, PreferencesKeepTheirTypesAcrossLaunches) {
    {
        Preferences preferences(folder / "p.json");
        preferences.SetInt("stage", -1);
        preferences.SetFloat("whole", 2);
        preferences.SetFloat("speed", 0.1F);
        preferences.SetString("名前", "あかり\n\"");
        preferences.SetInt("gone", 1);
        preferences.Save();
        // The value has already been saved once, so the removal itself must count as a change, or
        // the second Save would leave it on disk.
        preferences.Remove("gone");
        preferences.Save();
    }
    const Preferences preferences(folder / "p.json");
    EXPECT_EQ(preferences.GetInt("stage"), -1);
    EXPECT_EQ(preferences.GetFloat("whole"), 2);
    EXPECT_EQ(preferences.GetFloat("speed"), 0.1F);
    EXPECT_EQ(preferences.GetString("名前"), "あかり\n\"");
    // The key holds an integer, and asking for it as a string gives the fallback instead of a
    // converted "-1".
    EXPECT_EQ(preferences.GetString("stage", "other type"), "other type");
    EXPECT_FALSE(preferences.Has("gone"));
}

TEST_F(Storage, SettingTheSameValueAgainWritesNothing) {
    Preferences preferences(folder / "p.json");
    preferences.SetInt("stage", 3);
    preferences.Save();
    // Deleting the file is the probe: had the second Save written anything, the file would be
    // back.
    fs::remove(folder / "p.json");
    preferences.SetInt("stage", 3);
    preferences.Save();
    EXPECT_FALSE(fs::exists(folder / "p.json"));
}

TEST_F(Storage, DamageToAnyOneFileLosesNothing) {
    // Six kinds of damage on four files make 24 launches. The very first deletes the main
    // preferences file and still expects "second", so the spare copy must hold the newest save and
    // not the one before it.
    const std::pair<const char*, void (*)(const fs::path&)> DAMAGES[] = {
        {"missing", [](const fs::path& file) { fs::remove(file); }},
        {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }},
        {"halved", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"clipped", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 3); }},
        {"garbled",
         [](const fs::path& file) {
             std::string bytes = *ReadFile(file);
             std::fill(bytes.begin() + std::ssize(bytes) / 2, bytes.end(), '\x7f');
             WriteFileAtomically(file, bytes);
         }},
        // What is left still reads well: only the checksum tells.
        {"misspelt", [](const fs::path& file) {
             std::string bytes = *ReadFile(file);
             // The replacement has the same length, so neither the size nor the syntax gives the
             // change away.
             bytes.replace(bytes.find("second"), 6, "sekond");
             WriteFileAtomically(file, bytes);
         }}};
    Launch(folder).Earn("first");
    Launch(folder).Earn("second");
    // One after the other, so each launch must also have mended the copy that the last one found damaged.
    for (const auto& [kind, damage] : DAMAGES)
        for (const char* file : {"preferences.json", "preferences.json.bak", "progress.db", "progress.db.bak"}) {
            SCOPED_TRACE(std::string(file) + " " + kind);
            damage(folder / file);
            Launch launch(folder);
            EXPECT_EQ(launch.preferences.GetString("last"), "second");
            EXPECT_THAT(launch.Names(), ElementsAre("first", "second"));
            EXPECT_FALSE(launch.WasLost());
        }
    EXPECT_TRUE(fs::exists(folder / "preferences.json.damaged"));
    EXPECT_TRUE(fs::exists(folder / "progress.db.damaged"));
}

TEST_F(Storage, WithNoGoodCopyTheGameStartsAfresh) {
    // No spare copies are written here, so there is nothing to fall back on.
    for (const char* file : {"preferences.json", "progress.db"})
        WriteFileAtomically(folder / file, std::string(1024, '['));
    Launch launch(folder);
    EXPECT_FALSE(launch.database.HasTable("Step"));
    EXPECT_TRUE(launch.preferences.WasLost() && launch.files.WasLost());
    launch.Earn("first");
    EXPECT_TRUE(launch.database.HasTable("Step"));
    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre(HasSubstr("set aside"), HasSubstr("set aside")));
}

TEST_F(Storage, AFileFromBeforeTheChecksumLineIsReadWhole) {
    Launch(folder).Earn("old");
    for (const char* file : {"preferences.json", "progress.db"}) {
        const std::string sealed = *ReadFile(folder / file);
        // Cuts the file just before its checksum line. The search runs from the end, so the same
        // text inside the data would not be mistaken for it.
        WriteFileAtomically(folder / file, sealed.substr(0, sealed.rfind("// crc32 ")));
        fs::remove(folder / (file + std::string(".bak")));
    }
    Launch launch(folder);
    EXPECT_EQ(launch.preferences.GetString("last"), "old");
    EXPECT_THAT(launch.Names(), ElementsAre("old"));
    EXPECT_FALSE(launch.WasLost());
    // Nothing was saved in this launch, so starting up on a file without a checksum must itself
    // have made the missing spares.
    EXPECT_TRUE(fs::exists(folder / "preferences.json.bak") && fs::exists(folder / "progress.db.bak"));
}

TEST_F(Storage, AnUnwritableFolderIsReportedOnceAndCaughtUpWithLater) {
    WriteFileAtomically(temporary.Path() / "not", "a file in the folder's way");
    {
        Launch launch(folder);
        launch.Earn("first");
        launch.Earn("second");
        // The rows stay usable in memory although no save has succeeded.
        EXPECT_EQ(launch.Steps(), 2U);
        EXPECT_TRUE(launch.preferences.HasFailed() && launch.files.HasFailed());
        // Two calls of Earn make four failed saves, yet each store warns once.
        EXPECT_THAT(log.Take(LogLevel::Warning),
                    ElementsAre(HasSubstr("not being saved"), HasSubstr("not being saved")));

        fs::remove(temporary.Path() / "not");
        launch.Earn("third");
        EXPECT_FALSE(launch.preferences.HasFailed() || launch.files.HasFailed());
    }
    // The save after the obstacle went away carried all three rows, including the two whose own
    // saves had failed.
    EXPECT_EQ(Launch(folder).Steps(), 3U);
}

TEST_F(Storage, RowsFillRecordsByColumnName) {
    Launch launch(folder);
    Database& database = launch.database;
    database.CreateTable<Step>();
    // The quote and the SQL after it are bound as a value, so they end up in the name column and
    // are not run.
    database.Execute("INSERT INTO Step (name, stage) VALUES (?, ?)", {"'); DROP TABLE Step; --", "2"});
    database.Execute("INSERT INTO Step (name) VALUES (?)", {"鍵"});

    // The first row matches by its stage of 2 and the second by its id. As id is not selected, the
    // first record's id is expected to stay 0 although the row's is 1.
    const auto steps = database.Query<Step>("SELECT stage, Step.name FROM Step WHERE stage = ? OR id = 2", {2});
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_EQ(std::tie(steps[0].id, steps[0].name, steps[0].stage), std::tuple(0, "'); DROP TABLE Step; --", 2));
    EXPECT_EQ(std::tie(steps[1].name, steps[1].stage), std::tuple("鍵", -1));
    // Both a statement that cannot be prepared and a parameter left without a value must throw.
    EXPECT_THROW(database.Execute("DELETE FROM Missing"), DatabaseError);
    EXPECT_THROW(database.Execute("UPDATE Step SET name = ?"), DatabaseError);
}

TEST_F(Storage, AFailedTransactionLeavesNothingBehind) {
    {
        Launch launch(folder);
        launch.Earn("first");
        // Earn saves the files in the middle of the transaction, then the insert fails because id
        // 1 is taken. The rollback has to undo the row in memory, and the early save must not have
        // left it on disk, which the last check reads back.
        const auto clash = [&] {
            launch.Earn("saved too early");
            launch.database.Execute("INSERT INTO Step (id) VALUES (1)");
        };
        EXPECT_THROW(launch.database.Transaction(clash), DatabaseError);
        EXPECT_EQ(launch.Steps(), 1U);
    }
    EXPECT_EQ(Launch(folder).Steps(), 1U);
}

} // namespace
} // namespace engine
