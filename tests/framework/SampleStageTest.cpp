// The sample stage's own decisions: its puzzles' checks wait for the player to stop.

#include "StageTest.h"

#include "Samples/Scripts/SampleManager.h"

namespace {

// Loads the sample stage and lets four seconds pass before a test acts on it.
struct SampleStage : BootedStageTest {
    SampleStage() {
        app.Load("include: [samples/Stage01]");
        app.Wait(4);
    }
    SampleManager& Sample() { return app.Get<SampleManager>("Controller"); }
    /// Counts the times that `event` is raised.
    int& Count(Event<>& event) {
        // A deque keeps its elements in place when it grows at the end, so the references held by
        // the handlers and the tests stay good after further calls.
        int& count = counts.emplace_back(0);
        event.Subscribe(&ears, [&count] { ++count; });
        return count;
    }

    std::deque<int> counts;
};

TEST_F(SampleStage, ACheckStartedWhileOneWaitsTakesItsPlace) {
    const int& wrongCodes = Count(Sample().tenekyTest->tenkeyFaild);
    for (const int key : {9, 9, 9})
        Sample().TenekyTestInput(key);
    Sample().TenekyTestCheck();
    app.Wait(0.5);
    Sample().TenekyTestCheck();
    // Now 1.2 seconds after the first check but 0.7 after the second. Had the first one survived,
    // it would have been counted by now; the second falls due during the next half second.
    app.Wait(0.7);
    EXPECT_EQ(wrongCodes, 0) << "the first check was given up";
    app.Wait(0.5);
    EXPECT_EQ(wrongCodes, 1);
    EXPECT_EQ(Sample().tenekyTest->tenkeyInput, "") << "a wrong code empties the pad";
    EXPECT_TRUE(Ui().header->IsActive()) << "event mode has ended";
    EXPECT_FALSE(Sample().screen->blocker->IsActive());

    const int& wrongLooks = Count(Sample().changeTest->changerFaild);
    for (int input = 0; input < 3; ++input) {
        Sample().ChangeTestInput(0);
        app.Wait(0.3);
    }
    // The inputs came at 0, 0.3 and 0.6 seconds and it is now 0.9, so each input has put off the
    // check that the one before it started.
    EXPECT_EQ(wrongLooks, 0);
    app.Wait(0.3);
    EXPECT_EQ(wrongLooks, 1) << "one check, half a second after the last input";
}

} // namespace
