// The CSV parser, the first launch and the progress database.

#include "StageTest.h"

#include "engine/storage/Files.h"
#include "library/CSVReader/CSVReader.h"
#include "library/HintController.h"
#include "library/db/QueryManager.h"
#include "library/db/Records.h"

namespace {

namespace fs = std::filesystem;

TEST(CSVReader, SplitsRowsAndFields) {
    // Rows may end in \r\n, \r or \n, and blank lines after a row vanish along with the blanks
    // that begin the next one, while a leading line break yields a row with one empty field. A
    // quote may open in mid-field, so ab"c,d"e reads as abc,de. An unclosed quote runs to the end
    // of the text, but a quote that is the very last character stays as text.
    const std::pair<const char*, std::vector<Texts>> cases[] = {
        {"", {}},
        {"  ", {}},
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\rc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"a\nb\n", {{"a"}, {"b"}}},
        {"a\nb ", {{"a"}, {"b "}}},
        {"a\n\"b\"\"", {{"a"}, {"b\""}}},
        {",a,", {{"", "a", ""}}},
        {"\"a,\n\"\"b\",c", {{"a,\n\"b", "c"}}},
        {"ab\"c,d\"e", {{"abc,de"}}},
        {" a\n\n\u3000\tb c ,d\n \n", {{" a"}, {"b c ", "d"}}},
        {"\na", {{""}, {"a"}}},
        {"a,\"b\nc,d", {{"a", "b\nc,d"}}},
        {"a,b\"", {{"a", "b\""}}},
        {"a\n\"", {{"a"}, {"\""}}},
        {"\"\"", {{""}}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(CSVReader::ParseCSV(text), rows) << text;
}

TEST(CSVReader, TellsTheLineOnWhichEachRowBegins) {
    std::vector<std::size_t> lines;
    CSVReader::ParseCSV("a\r\nb\rc\n\"d\r\ne\"\n\n f\n", &lines);
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 2, 3, 4, 7}));
}

// The tests lean on these values. The STAGE column supplies the hint number and the last column
// the stage, so stage 1 has hints 1 to 3, stage 2 has hint 3 again and stage 3 has hint 4. The row
// order gives the ids 1 to 5. One row has a quoted name, a surplus field and a \r\n ending, all of
// which the import must accept.
constexpr const char* STEPS = "object_name,clear_stat,is_hint,is_answer,isclear,STAGE,stage_no\n"
                              "key,CHECK,0,0,9,1,1\n"
                              "door,AJAR,0,0,9,2,1\n"
                              "door,OPEN,0,0,9,3,1\n"
                              "\"cat\",CHECK,0,0,9,3,2,ignored\r\n"
                              "door,SHUT,0,0,9,4,3\n";

/// The built content, with data assets that a test may replace.
struct OwnContent {
    // Only the data folder is copied. Everything else is linked, so Replace must stay within data,
    // or it could change the built content that other tests use.
    OwnContent() {
        for (const auto& entry : fs::directory_iterator(desktop::ContentFolder()))
            if (entry.path().filename() == "data")
                fs::copy(entry, content.Path() / "data", fs::copy_options::recursive);
            else
                fs::create_symlink(entry, content.Path() / entry.path().filename());
        Replace("OBJECTDATA", "header\n鍵,key,,,,\n戸,door,,,,\n猫,cat,,\"\",\"a\"b\",\n");
        Replace("PROGRESS", STEPS);
        // There is no header: the row's position, from 0, is the hint number. Row 0 is shown when
        // nothing is left to solve, and the blank line does not count, so hint 2 is the text with
        // a comma and a line break in it.
        Replace("HINT", "-,none,,done\n-,h1,,a1\n\n-,\"h,\n2\",,a2\n-,h3,,a3\n");
    }
    fs::path Asset(const std::string& key) const { return content.Path() / "data" / ("yorun_" + key + ".csv"); }
    void Replace(const std::string& key, const std::string& text) const {
        engine::WriteFileAtomically(Asset(key), text, engine::Durability::Cached);
    }

    engine::TemporaryFolder content;
};

// The order of the bases matters: OwnContent is built first, so its folder is ready when its path
// goes to StageTest, and it is removed after the app is gone.
struct Launch : OwnContent, StageTest {
    Launch() : StageTest({.content = content.Path()}) {}

    // Starts again on the same data folder, so what was saved carries over.
    void Relaunch() {
        app.Restart();
        Boot();
    }
    /// Opens the database, wherever the boot has ended.
    QueryManager& Progress() {
        // Loads a scene of its own, which replaces the current one. Check Scene before calling
        // this or Steps.
        app.Load("objects: {Progress: {Database: {}, QueryManager: {dbManager: Progress}}}");
        return *QueryManager::instance;
    }
    /// Each step as "id object:hint number", followed by "+" if its hint is unlocked.
    Texts Steps() {
        Texts steps;
        for (const auto& step : Progress().dbManager->Query<ProgressDataSource>("SELECT * FROM ProgressDataSource"))
            steps.push_back(
                fmt::format("{} {}:{}{}", step.id, step.object_name, step.hint_no, step.is_hint ? "+" : ""));
        return steps;
    }
    static std::string Scene() { return World::Get().SceneName(); }
    fs::path Saved(const char* name) const { return app.host.info.dataPath / name; }

    // A refused start stays on the boot scene, logs and shows the reason, and leaves neither the
    // finished flag nor the tables, so that the next launch tries again. The call of Progress
    // comes last because it loads another scene.
    void ExpectRefusal(const std::string& reason) {
        EXPECT_EQ(Scene(), "Boot");
        EXPECT_THAT(app.Errors(), ElementsAre(HasSubstr(reason)));
        ASSERT_EQ(app.host.messages.size(), 1U);
        EXPECT_THAT(app.host.messages[0].text, HasSubstr(reason));
        EXPECT_TRUE(app.host.HasFailed());
        EXPECT_FALSE(app.host.IsQuitRequested()) << "the player has yet to read the message";
        EXPECT_FALSE(Preferences::Get().Has("CREATETABLE"));
        EXPECT_FALSE(Progress().dbManager->HasTable(SaveDataSource::TABLE));
    }

    const Texts fresh{"1 key:1", "2 door:2", "3 door:3", "4 cat:3", "5 door:4"};
    const Texts withUnlock{"1 key:1", "2 door:2+", "3 door:3", "4 cat:3", "5 door:4"};
};

TEST_F(Launch, TheFirstImportsTheTablesAndALaterOneLeavesThemAlone) {
    Boot();
    EXPECT_EQ(Scene(), "Title");
    EXPECT_EQ(Preferences::Get().GetString("CREATETABLE"), "YES");
    EXPECT_EQ(Preferences::Get().GetString("MUTESETTING"), "OFF");
    EXPECT_EQ(Preferences::Get().GetInt("Game_StageNum"), -1);
    EXPECT_EQ(Steps(), fresh);
    const auto cat = Progress().dbManager->Query<ObjectDataSource>("SELECT * FROM ObjectDataSource").at(2);
    // ParseCSV would read "" as an empty field, but the object table keeps it as two quote
    // characters. From "a"b" just the outer pair comes off.
    EXPECT_EQ(cat.section_data, "\"\"");
    EXPECT_EQ(cat.action_data, "a\"b");

    Progress().UpdObjectData("key", "CHECK");
    Relaunch();
    EXPECT_EQ(Scene(), "Title");
    // The key's step is still closed. A second import would have opened it again and given 1.
    EXPECT_EQ(Progress().GetNoClearHintno(1), 2);
}

TEST_F(Launch, OneThatIsCutShortAtAnyFrameIsMadeUpFor) {
    for (int frames = 0; frames < 4; ++frames) {
        // The folder is deleted between two restarts, so the run that gets cut short begins with
        // no data, whatever the previous round left.
        app.Restart();
        fs::remove_all(app.host.info.dataPath);
        app.Restart();
        Boot(frames);
        const bool flagged = Preferences::Get().Has("CREATETABLE");
        app.Restart();
        // Had the flag reached the disk before the rows, the next launch would take the import for
        // done. The flag is therefore read before the restart and the rows after it.
        EXPECT_TRUE(!flagged || Steps() == fresh) << "the flag came before the rows, in frame " << frames;
        Relaunch();
        EXPECT_EQ(Steps(), fresh);
    }
}

TEST_F(Launch, AGarbledFlagSetsUpAgainAndKeepsTheUnlocks) {
    Boot();
    Progress().UpdProgressHint(2);
    Progress().UpdProgressAnswer(1);
    // The database is intact here and just the flag is unreadable. Setting up again must carry
    // over the unlocked hint and answer instead of replacing them with the zeros of the table.
    Preferences::Get().SetString("CREATETABLE", "yes?");
    Relaunch();
    EXPECT_EQ(Scene(), "Title");
    EXPECT_EQ(Preferences::Get().GetString("CREATETABLE"), "YES");
    EXPECT_EQ(Steps(), withUnlock);
    EXPECT_EQ(Progress().GetProgressAnswer(1), 1);
}

TEST_F(Launch, ADamagedOrLostDatabaseComesBack) {
    Boot();
    Progress().UpdProgressHint(2);
    app.Restart();
    engine::WriteFileAtomically(Saved("progress.db"), "rubbish");
    Relaunch();
    EXPECT_EQ(Steps(), withUnlock) << "from the spare copy";
    EXPECT_EQ(engine::ReadFile(Saved("progress.db.damaged")), "rubbish");

    for (const bool lost : {false, true}) {
        app.Restart();
        // With both copies cut short or deleted, no spare can help. The flag in the preferences
        // still says YES, so the boot has to notice the missing tables itself and import them
        // again.
        for (const fs::path& copy : {Saved("progress.db"), Saved("progress.db.bak")})
            lost ? void(fs::remove(copy)) : fs::resize_file(copy, 700);
        Relaunch();
        EXPECT_EQ(Scene(), "Title");
        EXPECT_EQ(Steps(), fresh);
    }
}

TEST_F(Launch, AMissingAssetIsNamed) {
    fs::remove(Asset("HINT"));
    Boot();
    ExpectRefusal("yorun_HINT.csv is missing");
}

TEST_F(Launch, AShortRowIsNamedAndNothingIsImported) {
    Replace("PROGRESS", std::string(STEPS) + "owl,CHECK,0\n");
    Boot();
    ExpectRefusal("yorun_PROGRESS.csv:7");
    Replace("PROGRESS", STEPS);
    Relaunch();
    EXPECT_EQ(Steps(), fresh);
}

TEST_F(Launch, ABrokenDialogueTableIsNamedAndStaysEmpty) {
    Replace("STAGE", std::string(38, '\n') + "never read\na,System,,,,,True,Hello\n,End\n");
    Boot();
    Start();
    EXPECT_THAT(app.Errors(), ElementsAre(HasSubstr("yorun_STAGE.csv:41")));
    EXPECT_TRUE(app.host.HasFailed());
    EXPECT_THAT(GameData::instance->textData, IsEmpty());
}

using ProgressDatabase = Launch;

TEST_F(ProgressDatabase, EachMarkClosesTheEarliestOpenStepOfItsObject) {
    Boot();
    QueryManager& progress = Progress();
    // The first name would match every row if it were pasted into the SQL, but it closes nothing
    // and the hint stays 1. A mark closes the object's earliest open step even if the state
    // differs: CHECK closes the door's AJAR step first and its OPEN step the second time, which
    // leaves 0 for nothing open.
    const std::tuple<const char*, const char*, int> marks[] = {
        {"key' OR '1'='1", "CHECK", 1}, {"key", "CHECK", 2}, {"door", "CHECK", 3}, {"door", "CHECK", 0}};
    for (const auto& [key, state, hint] : marks) {
        progress.UpdObjectData(key, state);
        EXPECT_EQ(progress.GetNoClearHintno(1), hint) << key;
    }
    progress.UpdObjectDataReset();
    progress.UpdObjectData("key", "CHECK");
    // One mark is enough this time: it closes the AJAR step, and the OPEN step already matches the
    // state that the door now has.
    progress.UpdObjectData("door", "OPEN");
    EXPECT_EQ(progress.GetNoClearHintno(1), 0) << "the door's open step is satisfied as it stands";
    // No step has hint 77, and 9 is the answer for a hint that does not exist.
    EXPECT_EQ(progress.GetProgressHint(77), 9);
    EXPECT_EQ(progress.GetProgressAnswer(77), 9);
}

TEST_F(ProgressDatabase, AStageBeginsWithTheEarlierOnesDoneAndKeepsItsUnlocks) {
    Boot();
    Progress().UpdObjectData("cat", "CHECK");
    // This takes a hint number, not a row id: 3 also covers the cat's step in stage 2, whose id is
    // 4.
    Progress().UpdProgressHint(3);
    const auto openHints = [] {
        QueryManager& progress = *QueryManager::instance;
        return std::array{progress.GetNoClearHintno(1), progress.GetNoClearHintno(2), progress.GetNoClearHintno(3)};
    };
    Start("", 3);
    // Starting at stage 3 closes the steps of stages 1 and 2. Going back to stage 2 opens the
    // cat's step again, although it was marked and then replayed, and the unlocked hint survives
    // both starts.
    EXPECT_THAT(openHints(), ElementsAre(0, 0, 4));
    Start("", 2);
    EXPECT_THAT(openHints(), ElementsAre(0, 3, 4));
    EXPECT_TRUE(Game().hintController->isHintsee());
    EXPECT_FALSE(Game().hintController->isAnswersee());
    Start("", 1);
    EXPECT_THAT(openHints(), ElementsAre(1, 3, 4));
}

TEST_F(ProgressDatabase, TheReplayEndsAtAStepWithoutAHintNumber) {
    Replace("PROGRESS", "h,h,h,h,h,STAGE,h\nkey,CHECK,0,0,9,1, 1 \ncat,CHECK,0,0,9,,3\ndoor,OPEN,0,0,9,2,1\n");
    Boot();
    Start("", 2);
    // Starting at stage 2 would normally close all of stage 1. The cat's row has no hint number
    // and stops the replay before it reaches the door, so hint 2 stays open. The padded " 1 "
    // still counts as a number.
    EXPECT_EQ(QueryManager::instance->GetNoClearHintno(1), 2);
}

TEST_F(ProgressDatabase, TheHintPanelFollowsTheStepsAndUnlocksHintBeforeAnswer) {
    Boot();
    Start();
    SoundManager::instance->PlayBGM("stage", false);
    QueryManager::instance->UpdObjectData("key", "CHECK");
    // An unlocked text has its scroll showing, so a hidden scroll stands for a locked one.
    const auto textOf = [&](const char* scroll) {
        return Shows(scroll) ? app.Object(scroll).Child("Text").Get<Label>().text : "locked";
    };
    Tap("HintButton");
    EXPECT_EQ(textOf("HintScroll"), "locked");
    // The answer is not even offered until its hint is unlocked.
    EXPECT_FALSE(Shows("AnswerTab"));
    Tap("HintUnlock");
    app.Settle();
    EXPECT_EQ(textOf("HintScroll"), "h,\n2");
    Tap("AnswerTab");
    EXPECT_EQ(textOf("AnswerScroll"), "locked");
    Tap("AnswerUnlock");
    Tap("HintClose");
    app.Settle();
    EXPECT_EQ(QueryManager::instance->GetProgressAnswer(2), 1);
    ASSERT_EQ(SoundManager::instance->bgmSourceList.size(), 1U) << "the music is back, once, with no pause at all";

    QueryManager::instance->UpdObjectData("door", "CHECK");
    Tap("HintButton");
    // The door's first step is closed, so the panel has moved on to hint 3. Unlocks belong to a
    // hint number, and this one starts out locked.
    EXPECT_EQ(textOf("HintScroll"), "locked");
    Tap("HintClose");
    QueryManager::instance->UpdObjectData("door", "CHECK");
    Tap("HintButton");
    EXPECT_EQ(textOf("HintScroll"), "none") << "with every step solved there is nothing to unlock";
}

} // namespace
