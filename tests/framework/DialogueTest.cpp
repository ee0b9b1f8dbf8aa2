/*
 * Dialogues are written as CSV rows, played in a booted stage and judged by what a player would
 * see. The first tests check the parser alone; the others share a fixture whose Tell writes one
 * dialogue and opens it with TextShow. Simulated time then runs through app.Wait or app.Settle
 * while taps move the rows on, so without either a row stays half typed. Results are read from the
 * typed text, the backlog and the list of events that Heard returns. The backlog is static and
 * outlives a scene, while typing, auto mode and portraits must end with the dialogue they belong
 * to.
 */
#include "StageTest.h"

#include "Commons/Scripts/TextAssets/TextLog.h"
#include "Commons/Scripts/TextAssets/TextPause.h"
#include "Commons/Scripts/UIAssets/ImageGroup.h"
#include "Commons/Scripts/UIAssets/UICharacter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace {

// The 1 is the number of lines dropped before the first row, so each CSV given here has to begin
// with a line it can lose.
GameData::Table Parse(const std::string& csv) {
    return GameData::ConvertText(GameData::ConvertCsvToRaw(csv), 1);
}

TEST(DialogueTable, ReadsRowsBehindTheHeader) {
    // The cells are id, character, situation, position, place, tapEvent, textLog and text. An
    // empty id continues the dialogue above it, a line of bare commas is skipped, and a ninth cell
    // is dropped. The seventh cell is read without regard to case or surrounding blanks, and
    // "\r\n" ends a row as "\n" does.
    const auto table = Parse("header\na,あかり,smile,Top,Left,wait, FALSE ,\"One\",cut off\r\n,,,,\n,End,,,,,true,\n"
                             "b,End,,,,,True,");
    ASSERT_EQ(table.size(), 2U);
    // The two entries are the spoken row and the End row, which is stored like any other.
    ASSERT_EQ(table.at("a").textParams.size(), 2U);
    const TextParam& row = table.at("a").textParams[0];
    EXPECT_THAT(Texts({row.num, row.character, row.situation, row.position, row.place, row.tapEvent, row.text}),
                ElementsAre("1", "あかり", "smile", "Top", "Left", "wait", "One"));
    EXPECT_FALSE(row.textLog);
}

TEST(DialogueTable, AFaultyRowIsNamedByItsLine) {
    const std::string good = "a,End,,,,,True,\n";
    const std::pair<std::string, const char*> cases[] = {{good + "  ", "3: a row needs eight"},
                                                         {good + "b,End,,,,,1,", "3: the seventh"},
                                                         {good + good, "3: an earlier dialogue"},
                                                         {",End,,,,,True,", "2: the first row"}};
    // The lambda below stands in its own parentheses because the comma in its capture list would
    // otherwise split the macro's arguments.
    for (const auto& [rows, complaint] : cases)
        EXPECT_THAT(([&, &rows = rows] { Parse("header\n" + rows); }),
                    testing::ThrowsMessage<std::invalid_argument>(HasSubstr(std::string("STAGE.csv:") + complaint)));
}

// Starts a stage before each test, so that Tell can open a dialogue at once.
struct Dialogue : BootedStageTest {
    Dialogue() { Start(); }

    /// Opens a narration of these rows, each "tapEvent,text".
    void Tell(const std::string& id, const Texts& rows) {
        // The id stands before the first row alone; the later ones begin with a comma and so
        // belong to the same dialogue. Tell("a", {"first,x"}) writes
        // "a,System,,Top,None,first,True,x" and then the End row.
        std::string csv = id;
        // Taken by value because insert changes it. A row needs its comma even without a tap
        // event: with none, find gives npos and insert throws.
        for (std::string row : rows)
            csv += ",System,,Top,None," + row.insert(row.find(','), ",True") + '\n';
        Write(csv + ",End,,,,,True,");
        Game().TextShow(id);
    }
    static std::string Backlog() { return TextLog::GetTextLog(); }
    // The backlog form of a row without a named speaker: white text, no name line, and a blank
    // line behind it.
    static std::string Narrated(const std::string& text) { return "<color=#FFFFFFFF>" + text + "</color>\n\n"; }
};

TEST_F(Dialogue, TypesByItsMarkup) {
    Tell("a", {",あ<b>[speed=1]い[Wait=9]う[/speed][/Wait]え[speed=1]#nお</b>か"});
    // The waits add up, so the text is read at 0, 0.2, 1, 2, 2.17 and 2.47 seconds. Inside
    // [speed=1] a character takes a second, hence う is still missing at 1 and there at 2. The
    // later [speed=1] has no closing tag and slows nothing: お and か both arrive within 0.3
    // seconds. Rich text tags take no time of their own and appear with the character behind them.
    const std::pair<double, const char*> moments[] = {
        {0, "あ"},        {0.2, "あ<b>い"},      {0.8, "あ<b>い"},
        {1, "あ<b>いう"}, {0.17, "あ<b>いうえ"}, {0.3, "あ<b>いうえ\nお</b>か"}};
    for (const auto& [seconds, text] : moments) {
        app.Wait(seconds);
        EXPECT_EQ(Text(), text);
    }
    EXPECT_EQ(Ui().uiText->label->alignment, engine::Alignment::Top);
}

TEST_F(Dialogue, TellsTheSceneInOrderAndKeepsTagsOutOfSkippedTextAndBacklog) {
    Game().UpscreenShow("Box", GameManager::Situation::NoSound);
    Tell("a", {"first,[speed=1]ab[/speed]#n[Wait=1]c[/Wait]", "second,defg[gimmic=bell]h"});
    // A tap while the row is typing completes it, in spite of its slow speed and its wait.
    Tap("TapCatcher");
    EXPECT_EQ(Text(), "ab\nc");
    app.Tap("TextNext");
    app.Tap("TextNext");
    EXPECT_EQ(Text(), "d") << "a row with a gimmick tag cannot be skipped";
    app.Wait(3);
    EXPECT_EQ(Backlog(), Narrated("ab\nc") + Narrated("defgh"));
    Tap("TextBack");
    Tap("UpClose");
    // A gimmick is noted with the text typed before it, so "bell after defg" proves that the tag
    // waited for its place in the row. Closing the dialogue gives "end a" and "back from text";
    // closing the view beneath then gives an end without an id.
    EXPECT_THAT(Heard(), ElementsAre("row first", "next", "row second", "next", "next", "bell after defg", "end a",
                                     "back from text", "end ", "back"));
}

// The first tap completes "one". If the second, which follows at once, counted as well, the
// dialogue would already be typing "two".
TEST_F(Dialogue, TheTapCatcherIgnoresADoubleTap) {
    Tell("a", {",one", ",two"});
    app.Tap("TapCatcher");
    app.Tap("TapCatcher");
    EXPECT_EQ(Text(), "one");
}

TEST_F(Dialogue, AnUnknownIdChangesNothing) {
    EXPECT_THROW(Game().TextShow("unwritten"), std::out_of_range);
    // The lookup has to fail before any window or blocker is switched on, or the player would be
    // left behind a blocker with no dialogue to close.
    EXPECT_FALSE(Shows("TextWindow") || Shows("TapCatcher") || Game().upScreen->blocker->IsActive());
}

TEST_F(Dialogue, OneLeftByABackPressOverAnotherViewDoesNotCutTheNextShort) {
    Game().UpscreenShow("Box", GameManager::Situation::NoSound);
    Game().UpscreenShow("TextUp", GameManager::Situation::NoSound);
    Tell("a", {",x"});
    app.Settle();
    Tap("TextBack");
    // The rest depends on the back press returning to the view below instead of closing both.
    ASSERT_EQ(Game().upScreen->nowUp, "Box");

    Tell("b", {",one", ",two"});
    app.Settle();
    // With anything left over from the first dialogue, this tap could end "b" instead of bringing
    // its second row.
    Tap("TextNext");
    app.Settle();
    EXPECT_EQ(Ui().uiText->textID, "b");
    EXPECT_EQ(Text(), "two");
}

TEST_F(Dialogue, StartingOrClosingOneStopsAnyTyping) {
    Tell("a", {",aaaa#naaaa"});
    // Opened while "a" is still typing; a routine left running would mix its letters into "bb".
    Tell("b", {",bb", ",more"});
    app.Settle();
    EXPECT_EQ(Text(), "bb");

    Tell("c", {",cccc"});
    Game().UpscreenClose();
    app.Settle();
    EXPECT_TRUE(Shows("MoveButtons"));

    // The same from within a row's own tap event, before it has typed anything.
    Game().onTapEvent = [&] { Game().TextShow("b"); };
    Tell("d", {"event,dddd"});
    app.Settle();
    EXPECT_TRUE(Shows("TextNext"));
    // The dialogues "a", "c" and "d" were cut off before their rows were complete and left no
    // entry. The two entries are the two times that "b" was told.
    EXPECT_EQ(Backlog(), Narrated("bb") + Narrated("bb"));
}

TEST_F(Dialogue, ARowStopsAtTheGimmickTagWhoseAnswerOpensOrClosesADialogue) {
    // Written once for all cases. The Tell calls in the loop write "a" again and again, and
    // "other" has to remain available beside it.
    Write("other,System,,Top,None,,True,XYZ\n,End,,,,,True,");
    const std::function<void()> opens = [&] { Game().TextShow("other"); };
    const std::function<void()> closes = [&] { Game().TextClose(); };
    const std::function<void()> describes = [] { Ui().uiText->DirectTextShow("note"); };
    const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
        {"ab[gimmic=x][gimmic=y]cd#ncd", opens, "XYZ"},  {"[gimmic=x][gimmic=y]cd", opens, "XYZ"},
        {"ab[gimmic=x][gimmic=y]cd", closes, ""},        {"ab#n[gimmic=x]cd#ncd", closes, ""},
        {"ab[gimmic=x][gimmic=y]cd", describes, "note"},
    };
    for (const auto& [row, answer, shown] : cases) {
        // Replaced in each round, because it refers to that round's answer. The tag y gets no
        // answer, but reaching it would still be noted.
        Game().onGimmic = [&answer = answer](const std::string& tag) {
            if (tag == "x")
                answer();
        };
        Tell("a", {std::string(",") + row});
        app.Settle();
        EXPECT_EQ(Text(), shown) << row;
        // An entry "y after" would mean that the row went on past x although its dialogue had been
        // replaced, closed or written over.
        EXPECT_THAT(Heard(), testing::Not(testing::Contains(HasSubstr("y after")))) << row;
        EXPECT_THAT(Backlog(), testing::Not(HasSubstr("cd"))) << row;
        // Closes what the answer left open, so that the next case starts without a dialogue.
        Game().TextClose();
    }
}

TEST_F(Dialogue, TheBacklogNamesSpeakersAndKeepsTheLatestRowsAcrossScenes) {
    for (int row = 0; row < 105; ++row)
        TextLog::SetTextLog("Event", std::to_string(row));
    // A new scene must not empty the log, which is why one more row is added behind it. That makes
    // 106 rows, and the panel begins with row 5: rows 0 to 4 are gone and 101 are left.
    Start();
    TextLog::SetTextLog("あかり", "a#nb");
    Tap("LogButton");
    const std::string shown = app.Object("LogScroll").FindAll<Label>().at(0)->text;
    EXPECT_THAT(shown, testing::StartsWith(Narrated("5")));
    EXPECT_THAT(shown, testing::EndsWith(Narrated("104") +
                                         "<color=#FFE2A0FF>あかり</color>\n<color=#FFE2A0FF>a\nb</color>\n\n"));
    Tap("LogClose");
    EXPECT_FALSE(Shows("LogPanel"));
}

TEST_F(Dialogue, AnEmptyBacklogSaysSoUntilARowIsTold) {
    // The log is a static member that a new scene does not clear, so it is emptied by hand.
    TextLog::textLog.clear();
    Tap("LogButton");
    EXPECT_TRUE(Shows("LogEmpty"));
    Tap("LogClose");
    Tell("a", {",ab"});
    app.Settle();
    Tap("LogButton");
    EXPECT_FALSE(Shows("LogEmpty"));
    EXPECT_EQ(Backlog(), Narrated("ab"));
}

TEST_F(Dialogue, PortraitsTakeTheirPlacesAndTheSpeakerIsLit) {
    // Each pair holds the cells from character to place and the portraits expected then, as sprite
    // name, horizontal anchor and "lit" for the speaker. The Multi places add to those present,
    // while Center clears the others away. A row with the place None, or with 猫, changes neither
    // the portraits nor the light.
    const std::pair<const char*, Texts> rows[] = {
        {"あかり,normal,Top,MultiLeft", {"あかり_normal 0 lit"}},
        {"きつねさん,sad,Top,MultiRight", {"あかり_normal 0", "きつねさん_sad 1 lit"}},
        {"あかり,smile,Top,MultiLeft", {"あかり_smile 0 lit", "きつねさん_sad 1"}},
        {"きつねさん,sad,Top,None", {"あかり_smile 0 lit", "きつねさん_sad 1"}},
        {"猫,sad,Top,Left", {"あかり_smile 0 lit", "きつねさん_sad 1"}},
        {"きつねさん,sad,Top,Center", {"きつねさん_sad 0.5 lit"}},
    };
    const auto portraits = [&] {
        Texts shown;
        for (const auto& each : app.Object("Portraits").Children())
            if (each->IsActive()) {
                // The group's colour and the image's own must agree, or one of them would show a
                // portrait dimmed that the other calls lit.
                EXPECT_EQ(each->Get<ImageGroup>().GetColor(), each->Get<Image>().color) << each->name;
                shown.push_back(fmt::format("{} {}{}", each->name, each->Get<Rect>().anchorMin.x,
                                            each->Get<Image>().color == engine::WHITE ? " lit" : ""));
            }
        return shown;
    };
    std::string csv = "a";
    for (const auto& [row, expected] : rows)
        csv += fmt::format(",{},,True,x\n", row);
    Write(csv + ",End,,,,,True,");
    Game().TextShow("a");
    for (const auto& [row, expected] : rows) {
        // Lets the row finish typing, so that the tap below moves on instead of completing the
        // text. After the last row that tap ends the dialogue, which has to clear the portraits.
        app.Settle();
        EXPECT_EQ(portraits(), expected) << row;
        Tap("TapCatcher");
    }
    EXPECT_THAT(portraits(), IsEmpty());
}

TEST_F(Dialogue, AutoModeReadsEveryRowAndRestsDuringAPause) {
    // Gives the row "wait" a pause of three seconds, during which auto mode may not move on.
    Game().onTapEvent = [&] { Game().StartRoutine(TextWait(3, true)); };
    Tell("a", {",1", "wait,", ",2", ",3"});
    Tap("AutoButton");
    EXPECT_TRUE(Shows("AutoOn"));
    // In auto mode a tap on the catcher does not advance the text, so nothing has been heard yet.
    Tap("TapCatcher");
    EXPECT_THAT(Heard(), IsEmpty());
    // The pause cannot be over after 2.5 seconds, whenever it began; the five seconds that follow
    // are enough for the remaining rows.
    app.Wait(2.5);
    EXPECT_EQ(Ui().uiText->textNum, 1);
    app.Wait(5);
    EXPECT_THAT(Backlog(), testing::EndsWith(Narrated("2") + Narrated("3")));
    EXPECT_THAT(Heard(), ElementsAre("row wait", "next", "next", "end a", "back from text"));
}

TEST_F(Dialogue, AutoModeEndsWithItsDialogue) {
    Tell("a", {",1", ",2"});
    Tap("AutoButton");
    Game().TextClose();
    Tell("b", {",1", ",2"});
    app.Wait(2);
    // Had auto mode outlived "a", the two seconds would have brought a "next" from "b".
    EXPECT_THAT(Heard(), ElementsAre("end a"));
    EXPECT_FALSE(Shows("AutoOn"));
}

} // namespace
