/*
 * Drives a world by hand, one frame of a sixtieth of a second at a time, and checks when routines,
 * component hooks, listeners, messages and scene loads take effect. Whatever runs appends text to
 * one shared string, so a single comparison covers both what happened and in which order. Failures
 * inside routines, listeners and loads reach the tests as logged errors, which the fixture counts.
 */
#include "engine/core/World.h"
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string story;

/// Writes down its life, one letter a hook, after the name of its object.
struct Witness : Component {
    void Note(char hook) const { story += Object().name + hook + ' '; }
    void OnCreate() override { Note('c'); }
    void OnStart() override { Note('s'); }
    void OnDestroy() override { Note('d'); }
    bool OnMessage(const Message& message) override {
        story += message.text;
        return message.name == "Say";
    }
};

// The texts are taken by value because the routine outlives the call that starts it; a reference
// to a temporary would dangle after the wait.
Routine Tell(double seconds, std::string before, std::string after) {
    story += before;
    co_await Seconds(seconds);
    story += after;
}

Routine After(RoutineHandle other, std::string text) {
    co_await other;
    story += text;
}

class WorldTest : public testing::Test {
protected:
    WorldTest() {
        story.clear();
        RedirectLog([this](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    }
    // Runs before the members are destroyed, so the log no longer reaches this object while the
    // world is torn down.
    ~WorldTest() override { RedirectLog({}); }

    static std::unique_ptr<SceneObject> Build(const std::string& name) {
        if (name != "Pair")
            throw std::runtime_error("no such scene");
        auto scene = std::make_unique<SceneObject>("");
        for (const char* child : {"A", "B", "Hidden"})
            scene->AddChild(child).Add<Witness>();
        scene->Child("Hidden").SetActive(false);
        return scene;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(1.0 / 60);
            world.BeginFrame();
            world.Update();
            world.StepRoutines();
            world.EndFrame();
        }
    }

    int errors = 0;
    Clock clock;
    World world{Build};
    SceneObject& parent = world.Create("Parent");
    Component& actor = parent.AddChild("Actor").Add<Component>();
};

TEST_F(WorldTest, ARoutineRunsAtOnceAndItsWaitsFollowTheTimeScale) {
    actor.StartRoutine(Tell(-1, "a", "b"));
    // Five frames make 0.083 s and six make 0.1 s. As a double, 0.1F is a hair above 0.1, and that
    // must not cost the wait a seventh frame.
    actor.StartRoutine(Tell(0.1F, "c", "d"));
    world.StepRoutines();
    EXPECT_EQ(story, "ac");
    Step(5);
    EXPECT_EQ(story, "acb");
    Step();
    EXPECT_EQ(story, "acbd");

    clock.timeScale = 0;
    actor.StartRoutine(Tell(0.1, "", "scaled"));
    // A lambda's captures die with the closure at the end of this statement, while the routine
    // runs on, so it captures nothing. A value that such a routine needs has to be a parameter.
    actor.StartRoutine([]() -> Routine {
        co_await RealSeconds(0.1);
        story = "real";
    }());
    Step(60);
    EXPECT_EQ(story, "real");
}

TEST_F(WorldTest, AWaiterResumesInTheFrameOfTheEndAndNeverAfterAStop) {
    const RoutineHandle ending = actor.StartRoutine(Tell(0, "", "end "));
    const RoutineHandle stopped = actor.StartRoutine(Tell(0, "", "stopped "));
    actor.StartRoutine(After(ending, "waiter"));
    actor.StartRoutine(After(stopped, "never"));
    stopped.Stop();
    actor.StartRoutine(After(stopped, "nor later"));
    Step();
    EXPECT_EQ(story, "end waiter");
    EXPECT_FALSE(world.IsBusy());
}

TEST_F(WorldTest, StoppingARoutineStopsThePartThatItRuns) {
    actor.StartRoutine([]() -> Routine { co_await Tell(0, "in", "out"); }()).Stop();
    Step(2);
    EXPECT_EQ(story, "in");
}

TEST_F(WorldTest, DeactivatingAnAncestorEndsRoutinesForGoodAlsoFromInside) {
    actor.StartRoutine(Tell(0, "", "bystander"));
    actor.StartRoutine([](Ref<SceneObject> ancestor) -> Routine {
        // The routine ends although its ancestor is active again by the next wait, so the inner
        // routine is not even entered and leaves no "called".
        ancestor->SetActive(false);
        ancestor->SetActive(true);
        co_await Tell(0, "called", "");
    }(parent));
    parent.SetActive(false);
    // The actor's own flag is still set, but its parent is off, so this routine does not run even
    // up to its first wait.
    actor.StartRoutine(Tell(0, "inactive", ""));
    EXPECT_TRUE(actor.Object().IsActive());
    parent.SetActive(true);
    Step(2);
    EXPECT_EQ(story, "");
}

TEST_F(WorldTest, AnExceptionEndsOnlyWhatRaisedIt) {
    const RoutineHandle failing = actor.StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }());
    actor.StartRoutine(After(failing, "waiter "));
    Step();
    Event<> event;
    event.Subscribe(&actor, [] { throw std::runtime_error("broken"); });
    event.Subscribe(&actor, [] { story += "listener"; });
    event.Raise();
    EXPECT_EQ(story, "waiter listener");
    EXPECT_EQ(errors, 2);
}

TEST_F(WorldTest, ASceneIsCreatedWholeBeforeItStartsAndHiddenObjectsWait) {
    world.LoadScene("Pair");
    EXPECT_EQ(story, "");
    Step();
    EXPECT_EQ(story, "Ac Bc As Bs ");
    story.clear();
    world.Root().Child("Hidden").SetActive(true);
    Step();
    EXPECT_EQ(story, "Hiddenc Hiddens ");
}

TEST_F(WorldTest, ALoadSparesKeptObjectsAndAFailedLoadSparesAll) {
    world.LoadScene("Pair");
    Step();
    const Ref<SceneObject> kept = world.FindObject("A");
    const Ref<SceneObject> lost = world.FindObject("B");
    kept->KeepAcrossScenes();
    world.LoadScene("Nowhere");
    Step();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(lost);

    story.clear();
    world.LoadScene("Pair");
    Step();
    // The old B is destroyed, while the old Hidden goes silently, for its OnCreate never ran. The
    // kept A hears nothing; Ac and As come from the new one.
    EXPECT_EQ(story, "Bd Ac Bc As Bs ");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_THROW(lost->SetActive(true), std::logic_error);
}

TEST_F(WorldTest, ListenersComeAndGoWhileTheirEventIsRaised) {
    Event<> event;
    Component& leaver = world.Create("Leaver").Add<Component>();
    Component& doomed = world.Create("Doomed").Add<Component>();
    event.Subscribe(&actor, [&] {
        event.UnsubscribeAll(&actor);
        event.UnsubscribeAll(&leaver);
        event.Subscribe(&actor, [] { story += "joined "; });
    });
    event.Subscribe(&leaver, [] { story += "left "; });
    event.Subscribe(&doomed, [] { story += "doomed "; });
    // Destruction takes effect in the later step, so the first raise still reaches this listener.
    // The leaver, unsubscribed during that raise, is skipped, and the newly joined listener is
    // first called by the second raise.
    doomed.Object().Destroy();
    event.Raise();
    Step();
    event.Raise();
    EXPECT_EQ(story, "doomed joined ");
}

TEST_F(WorldTest, MessagesArriveOnALaterFrameThatIsDueAtOnceAndAnUnknownOneIsAnError) {
    world.Create("Ear").Add<Witness>();
    Step();
    story.clear();
    EXPECT_FALSE(world.HasWorkDue());
    world.PostMessage("Ear", {"Say", "hello"});
    // The ear answers false to this one and the next has no receiver, which makes the two errors.
    world.PostMessage("Ear", {"Shout"});
    world.PostMessage("Nobody", {"Say"});
    EXPECT_EQ(story, "");
    EXPECT_TRUE(world.HasWorkDue());
    Step();
    EXPECT_EQ(story, "hello");
    EXPECT_EQ(errors, 2);
    EXPECT_FALSE(world.HasWorkDue());
    world.LoadScene("Next");
    EXPECT_TRUE(world.HasWorkDue()) << "a scene load";
}

} // namespace
} // namespace engine
