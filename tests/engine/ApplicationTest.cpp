/*
 * Runs whole applications through frames, pauses, restarts and relaunches, and checks when
 * progress is saved, how time is counted and what the player is told about a broken save.
 * Preferences serve both as the thing being saved and as the notebook in which a component records
 * the events it receives. The tests look at the clock, at the preferences file on disk and at the
 * messages gathered by the test host.
 */
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

/// Notes what it is told in the preferences.
class Diarist : public Component {
    static void Note(const std::string& entry) {
        Preferences::Get().SetString("diary", Preferences::Get().GetString("diary") + entry + ' ');
    }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }
};

// Gives control back at each frame and does not finish, as a script does that merely waits for the
// player.
Routine WaitForEver() {
    for (;;)
        co_await Idle();
}

Routine WaitAndIdle() {
    co_await Seconds(2);
    co_await WaitForEver();
}

TEST(Application, SavesAtTheEndOfAFrameOnPauseAndOnQuit) {
    support::TestApplication app;
    // Reads the file itself, since the preferences in memory would show a value whether or not it
    // had been saved.
    const auto saved = [&] { return ReadFile(app.host.info.dataPath / "preferences.json").value_or(""); };
    World::Get().Create("Diarist").Add<Diarist>();
    World::Get().Post([] { Preferences::Get().SetInt("earned", 1); });
    app.Step();
    EXPECT_THAT(saved(), testing::HasSubstr("earned"));

    app.Pause();
    // The second pause must leave no trace: the diary below holds "pause" once.
    app.Pause();
    EXPECT_THAT(saved(), testing::HasSubstr("pause"));
    app.Resume();
    app.Restart();
    // Losing focus comes before the pause and regaining it after the resume. The notes from
    // quitting and from destruction must still be there after the restart.
    EXPECT_EQ(Preferences::Get().GetString("diary"), "blur pause resume focus quit destroy ");
}

TEST(Application, TimeStandsStillInTheBackgroundAndDoesNotJumpAfterAStall) {
    support::TestApplication app;
    app.Pause();
    app.Wait(5);
    EXPECT_EQ(Clock::Get().Now(), 0);
    app.Resume();
    // An hour in one step counts as a tenth of a second, the most that a frame without rest may
    // add.
    app.Application().Step(3600);
    EXPECT_NEAR(Clock::Get().Now(), 0.1, 1e-6);
}

// A loop that lets frames come far apart while the game only waits for the player must not let those waits fall
// behind real time: reading on by itself would slow to a crawl. A stall beyond such a rest still counts as one frame.
TEST(Application, AFrameThatTheLoopRestedCountsWholeAndOnlyAStallBeyondItIsDropped) {
    support::TestApplication app;
    // What counts is the rested time in full, plus at most 0.1 of the remainder. Thus 3600 seconds
    // with 0.25 rested give 0.25 + 0.1 = 0.35.
    const struct {
        double seconds;
        double rested;
        double counted;
    } frames[] = {
        {0.25, 0.25, 0.25},
        {0.25, 0, 0.1},
        {3600, 0.25, 0.35},
    };
    for (const auto& frame : frames) {
        const double before = Clock::Get().Now();
        app.Application().Step(frame.seconds, frame.rested);
        EXPECT_NEAR(Clock::Get().Now() - before, frame.counted, 1e-6) << frame.seconds << " rested " << frame.rested;
    }
}

TEST(Application, SettlesOnceRoutinesOnlyIdle) {
    support::TestApplication app;
    World::Get().Create("Script").Add<Component>().StartRoutine(WaitAndIdle());
    app.Settle();
    // Settling has to outlast the two-second wait, yet return although the routine goes on idling.
    EXPECT_NEAR(Clock::Get().Now(), 2, 0.1);
}

TEST(Application, TellsThePlayerOnceThatNothingCanBeSaved) {
    // /dev/null is no folder, so nothing can be created beneath it, whatever rights the test runs
    // with.
    support::TestApplication app(support::EngineComponents(), {.data = "/dev/null/yorun"});
    for (int stage = 1; stage <= 3; ++stage) {
        Preferences::Get().SetInt("stage", stage);
        app.Step();
    }
    EXPECT_EQ(Preferences::Get().GetInt("stage"), 3);
    ASSERT_EQ(app.host.messages.size(), 1U);
    EXPECT_THAT(app.host.messages[0].text, testing::HasSubstr("/dev/null/yorun"));
}

TEST(Application, TellsThePlayerOnceOfProgressDamagedBeyondRepair) {
    // Declared before the application, so that the folder outlives it.
    const TemporaryFolder data;
    std::optional<support::TestApplication> app;
    // Closes the running application before the next one opens the same folder. Each application
    // has a host of its own, so the count covers the messages of this launch alone.
    const auto relaunch = [&] {
        app.reset();
        app.emplace(support::EngineComponents(), headless::Options{.data = data.Path()});
        app->Step(2);
        return app->host.messages.size();
    };
    // The closing brace is missing, which makes the text invalid as JSON.
    const auto damage = [&](const char* copy) { WriteFileAtomically(data.Path() / copy, R"({"stage": 3)"); };

    relaunch();
    Preferences::Get().SetInt("stage", 3);
    app->Step();
    damage("preferences.json");
    EXPECT_EQ(relaunch(), 0U) << "the spare copy holds it all";
    EXPECT_EQ(Preferences::Get().GetInt("stage"), 3);

    // With both copies unreadable there is nothing to fall back on, so this launch must speak up,
    // and once only. The launch after it is quiet again.
    damage("preferences.json");
    damage("preferences.json.bak");
    ASSERT_EQ(relaunch(), 1U);
    EXPECT_EQ(app->host.messages[0].title, "セーブデータがこわれています");
    EXPECT_THAT(app->host.messages[0].text, testing::HasSubstr(data.Path().string()));
    app->Step();
    EXPECT_EQ(app->host.messages.size(), 1U);
    EXPECT_EQ(relaunch(), 0U) << "the damaged copies were set aside";
}

} // namespace
} // namespace engine
