/*
 * Drives the interpreter with command text and checks the answers it prints. The fixture writes a
 * one-scene content folder, starts a player on it, and builds a new interpreter for each batch of
 * commands. The player stays, so whatever one batch does to the game is still there for the next
 * batch in that test. Scripts take another path: RunScript throws at a failure, where the
 * interactive reader answers and reads on.
 */
#include "engine/graphics/Screen.h"
#include "engine/storage/DatabaseFile.h"
#include "engine/storage/Files.h"
#include "playtest/Interpreter.h"

#include <gmock/gmock.h>

namespace playtest {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A door that is half behind a curtain, a key wholly behind it, and a button whose message nobody knows.
constexpr const char* ROOM = R"(
objects:
  Door: {Collider: {box: [100, 800, 600, 300]}}
  Key: {Collider: {box: [200, 500, 120, 120]}}
  Curtain: {Collider: {box: [0, 0, 600, 1920]}}
  Hidden: {active: false, Collider: {}}
  UI:
    Canvas: {}
    children:
      Broken:
        Rect: {box: [1000, 1500, 200, 200]}
        Button: {onClick: [{to: Door, message: Knock}]}
)";

struct Playtest : testing::Test {
    // The scene has to be on disk before the player is built, because the player gets this folder
    // as its content.
    Playtest() {
        Write("scenes/Boot.yaml", ROOM);
        player.emplace(playtest::Setup{.options = {.content = folder.Path()}, .plainScenes = true});
    }

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        engine::WriteFileAtomically(folder.Path() / name, text, engine::Durability::Cached);
        return folder.Path() / name;
    }

    // Commands are parted by line ends, so one string can hold several, and the result holds their
    // answers in order.
    std::string Answer(const std::string& commands) {
        std::istringstream in(commands);
        std::ostringstream out;
        Interpreter(*player, out).RunInteractively(in);
        return out.str();
    }

    // Declared before the player, so it is destroyed after it and the content outlasts the running
    // game.
    engine::TemporaryFolder folder;
    // Optional so that it can start late, after the scene is written, and be replaced by a test
    // that needs other options.
    std::optional<Player> player;
};

// Door spans x 100 to 700 and Curtain 0 to 600, so Door's middle at x 400 is covered and only 600
// to 700 can be hit.
TEST_F(Playtest, TapFindsThePartThatIsFree) {
    EXPECT_EQ(Answer("tap Door"), "{\"ok\":true}\n");
    // The answer only says that the tap succeeded; the pointer tells which object received it.
    EXPECT_EQ(engine::Pointer::Get().Hit().Receiver()->name, "Door");
}

TEST_F(Playtest, EveryCommandAnswersOrSaysWhyNot) {
    // The order of the last two rows matters, as all rows share one player. The pause row leaves
    // the game paused, so the tap in the last row passes only if restart lifts the pause. Its
    // expected text runs across a line end, which demands two successes in a row.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Key", "Key is covered by Curtain"},
        {"tap Hidden", "Hidden is not active"},
        {"tap Window", "no object named Window"},
        {"tap UI/Broken", "the game logged"},
        {"item item_key_01", "not in the bar"},
        {"expect scene Title", "expected"},
        {"expect targets Key", "expected"},
        {"expect-not scene Boot", "expected no"},
        {"expect-not sceen Boot", "no field"},
        {"wait soon", "not a command"},
        {"wait -1", "not a command"},
        {"drag 1 2 3", "not a command"},
        {"include missing.play", "cannot read"},
        {"shot /dev/null/shot.png", "\"ok\":false"},
        {"expect targets Door", "\"ok\":true"},
        {"expect screen 0", "\"ok\":true"},
        {"expect items \"\"", "\"ok\":true"},
        {"expect view \"\"", "\"ok\":true"},
        {"state", "\"scene\":\"Boot\""},
        {"pause\ntap 1 1", "paused"},
        {"restart\ntap 1 1\nexpect scene Nowhere", "true}\n{\"ok\":true"}};
    for (const auto& [command, answer] : cases)
        EXPECT_THAT(Answer(command), HasSubstr(answer)) << command;
}

TEST_F(Playtest, TheScreensInsetsOutlastARestart) {
    player.emplace(
        playtest::Setup{.options = {.content = folder.Path(), .topInset = 90, .bottomInset = 30}, .plainScenes = true});
    Answer("restart");
    // The safe area starts 30 up, at the bottom inset, and 30 + 1160 + 90 gives the full height of
    // 1280.
    EXPECT_EQ(engine::Screen::Get().SafeArea(), (engine::Box{0, 30, 720, 1160}));
}

TEST_F(Playtest, TheStateListsTheNoticesShown) {
    EXPECT_EQ(Answer("expect notices \"\""), "{\"ok\":true}\n");
    player->host.ShowMessage("セーブできません", "保存先に書きこめませんでした。");
    EXPECT_EQ(Answer("expect notices セーブできません"), "{\"ok\":true}\n");
    EXPECT_THAT(Answer("expect notices \"\""), HasSubstr("\"ok\":false"));
}

TEST_F(Playtest, AScriptStopsAtItsFirstFailureAndSaysWhere) {
    Write("pieces/inner.play", "settle\n\ntap Key\n");
    const auto outer = Write("outer.play", "# A comment\r\nwait 1\r\ninclude pieces/inner.play\nsettle\n");
    std::ostringstream out;
    Interpreter interpreter(*player, out);
    EXPECT_THAT([&] { interpreter.RunScript(outer); },
                ThrowsMessage<std::runtime_error>(testing::ContainsRegex("outer.play:3: .*inner.play:3: Key is")));
    // One answer for the outer wait and one for the inner settle. The failing tap throws, and the
    // outer settle is not reached.
    EXPECT_EQ(std::ranges::count(out.str(), '\n'), 2);

    // A script that includes itself must end in an error, not in endless recursion.
    const auto circle = Write("circle.play", "include circle.play");
    EXPECT_THAT([&] { interpreter.RunScript(circle); }, ThrowsMessage<std::runtime_error>(HasSubstr("circle")));
}

TEST(PlaytestOnTheGame, AStateThatCannotBeLookedAtIsStillAnswered) {
    Player player(playtest::Setup{.scene = "Stage01"});
    // Dropped once the player is up, so that the state command is what runs into the missing
    // table.
    engine::DatabaseFiles::Get().Open("progress.db").Run("DROP TABLE ProgressDataSource");
    std::istringstream in("state\nsettle\n");
    std::ostringstream out;
    Interpreter(player, out).RunInteractively(in);
    // One answer for each command, the first saying why it could not look.
    const std::string answers = out.str();
    EXPECT_EQ(std::ranges::count(answers, '\n'), 2) << answers;
    EXPECT_THAT(answers, testing::StartsWith(R"({"ok":false,"error":"no such table: ProgressDataSource)"));
}

} // namespace
} // namespace playtest
