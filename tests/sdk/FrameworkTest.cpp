/*
 * Tests the framework services: scene singletons, the layered event bus, pausing, focus actions,
 * JSON helpers and the stored user id. The bus tests subscribe Ear objects, which record the keys
 * they receive and may change the subscriptions from inside a call. Taking Infos() also empties
 * it, so each check sees just the messages since the previous one. Singletons are fetched through
 * Instance() or static calls, and their state carries over from step to step within a test.
 */
#include "SdkTest.h"
#include "sdk/Framework/FrameworkUtils.h"
#include "sdk/Framework/OVAppState.h"
#include "sdk/Framework/SoundPauseComponents.h"
#include "sdk/OrvanesSystem.h"

namespace com::mirvok::orvanes {
namespace {

using Framework = SdkTest;
using enum TGlobalEvents;
using enum TEventLayer::LayerEnum;

// The ids around both ends of a layer's range: Below is -1, Lowest 0, Highest 65535 and Beyond
// 65536.
enum class Edge { Below = -1, Lowest, Highest = 65535, Beyond };
// Supplies the names that the bus puts into its messages, such as the "Beyond" at the end of a
// range error.
std::string_view EventName(Edge edge) {
    switch (edge) {
    case Edge::Below:
        return "Below";
    case Edge::Lowest:
        return "Lowest";
    case Edge::Highest:
        return "Highest";
    default:
        return "Beyond";
    }
}

// Writes down the key first and runs the optional action afterwards, so a call counts even if the
// action throws.
struct Ear : Tracked {
    void Hear(int key, const EventParams&) {
        keys.push_back(key);
        if (then)
            then();
    }
    // Builds a new value on each call. Two of them for the same Ear count as the same listener,
    // which is what makes the refusal of repeats and Unsubscribe work.
    OnEvent Listener() { return {this, &Ear::Hear}; }

    std::vector<int> keys;
    std::function<void()> then;
};

struct Public : Singleton<Public> {};

TEST_F(Framework, AManagerIsTakenFromTheSceneOrMadeToOutliveIt) {
    app.Load("objects: {Placed: {OVAppState: {}}}");
    EXPECT_EQ(OVAppState::Instance().Object().name, "Placed");
    // Takes the placed manager away with its scene, so the next Instance() has to make one. That
    // one survives the further load.
    app.Load("objects: {}");
    const Ref made(&OVAppState::Instance());
    app.Load("objects: {}");
    EXPECT_EQ(made->Object().name, "[Singleton]OVAppState");

    // Public has the implicit public constructor, which Singleton refuses at run time, when the
    // instance is first asked for.
    EXPECT_THAT([] { Public::Instance(); },
                testing::ThrowsMessage<std::logic_error>(testing::StartsWith("Non-public ctor() not found! in com::")));
}

TEST_F(Framework, TheBusKeepsLayersApartAndRefusesRepeatsAndLargeIds) {
    GameEventMgr& bus = GameEventMgr::Instance();
    Ear ear;
    EXPECT_TRUE(bus.Subscribe(PAUSE_GAME, ear.Listener(), AUDIO_EVT));
    EXPECT_FALSE(bus.Subscribe(PAUSE_GAME, ear.Listener(), AUDIO_EVT));
    EXPECT_TRUE(bus.Subscribe(Edge::Highest, ear.Listener(), AUDIO_EVT));
    EXPECT_FALSE(bus.Subscribe(Edge::Beyond, ear.Listener(), AUDIO_EVT));
    EXPECT_FALSE(bus.Subscribe(Edge::Below, ear.Listener(), GAMEPLAY_EVT));
    EXPECT_THAT(Infos(), ElementsAre("Already Register Same Event:PAUSE_GAME", "键值超出TEventLayer的极限范围:Beyond",
                                     "键值超出TEventLayer的极限范围:Below"));

    // An id outside its layer's range reaches no listener of the layer next to it, either way.
    Ear neighbour;
    // A key is layer * 65536 + id. Beyond in AUDIO_EVT would be 2 * 65536 + 65536, the key of
    // Lowest in GAMEPLAY_EVT, and Below in AUDIO_EVT would be 2 * 65536 - 1, the key of Highest in
    // UI_EVT. Without the range check these calls would reach or remove the neighbour's listeners.
    bus.Subscribe(Edge::Lowest, neighbour.Listener(), GAMEPLAY_EVT);
    bus.Subscribe(Edge::Highest, neighbour.Listener(), UI_EVT);
    EXPECT_FALSE(bus.Send(Edge::Beyond, AUDIO_EVT));
    EXPECT_FALSE(bus.Send(Edge::Below, GAMEPLAY_EVT));
    bus.Unsubscribe(Edge::Beyond, neighbour.Listener(), AUDIO_EVT);
    bus.Unsubscribe(Edge::Below, neighbour.Listener(), AUDIO_EVT);
    EXPECT_THAT(neighbour.keys, IsEmpty());
    EXPECT_THAT(Infos(), testing::Each(testing::StartsWith("键值超出")));

    EXPECT_FALSE(bus.Send(PAUSE_GAME, KERNEL_EVT));
    EXPECT_TRUE(bus.Send(PAUSE_GAME, AUDIO_EVT));
    bus.Unsubscribe(PAUSE_GAME, ear.Listener(), AUDIO_EVT);
    // Still true with the last listener gone: the event stays known to the bus, although nobody
    // hears it, as the single key below shows.
    EXPECT_TRUE(bus.Send(PAUSE_GAME, AUDIO_EVT));
    EXPECT_THAT(ear.keys, ElementsAre(2 * 65536 + 1000));

    bus.Subscribe(PAUSE_GAME, ear.Listener(), GAMEPLAY_EVT);
    // Clears the keys from 2 * 65536 up to 3 * 65536 - 1. The neighbour listens on the keys
    // directly before and after that range, so a bound off by one would silence it.
    bus.CleanUp(AUDIO_EVT);
    EXPECT_FALSE(bus.Send(Edge::Highest, AUDIO_EVT));
    EXPECT_TRUE(bus.Send(PAUSE_GAME, GAMEPLAY_EVT));
    EXPECT_TRUE(bus.Send(Edge::Lowest, GAMEPLAY_EVT));
    EXPECT_TRUE(bus.Send(Edge::Highest, UI_EVT));
    EXPECT_THAT(neighbour.keys, ElementsAre(3 * 65536, 65536 + 65535));
    bus.CleanUpAll();
    EXPECT_FALSE(bus.Send(PAUSE_GAME, GAMEPLAY_EVT));
}

TEST_F(Framework, TheBusIsOneUntilItIsClearedOrDisposed) {
    Ear ear;
    GameEventMgr& bus = GameEventMgr::Instance();
    EXPECT_EQ(&GameEventMgr::Instance(), &bus);
    using Clear = void (GameEventMgr::*)();
    // Asks for Instance() again at each step instead of using bus, so the test holds whether or
    // not clearing replaces the object.
    for (const Clear clear : {Clear{&GameEventMgr::CleanUpAll}, Clear{&GameEventMgr::Dispose}}) {
        GameEventMgr::Instance().Subscribe(APP_ISFOCUS, ear.Listener(), KERNEL_EVT);
        (GameEventMgr::Instance().*clear)();
        EXPECT_FALSE(GameEventMgr::Instance().Send(APP_ISFOCUS, KERNEL_EVT));
    }
    EXPECT_THAT(ear.keys, IsEmpty());
}

TEST_F(Framework, ListenersComeAndGoDuringARound) {
    GameEventMgr& bus = GameEventMgr::Instance();
    Ear leaver, removed, stayer, latecomer;
    for (Ear* ear : {&leaver, &removed, &stayer})
        bus.Subscribe(LIVE_GAME, ear->Listener(), UI_EVT);
    // Runs before removed has had its turn, so removed must be skipped in the same round.
    leaver.then = [&] {
        bus.Unsubscribe(LIVE_GAME, leaver.Listener(), UI_EVT);
        bus.Unsubscribe(LIVE_GAME, removed.Listener(), UI_EVT);
    };
    stayer.then = [&] { bus.Subscribe(LIVE_GAME, latecomer.Listener(), UI_EVT); };
    // Leaves and joins again during its own call. It must not be called a second time in this
    // round, or the round would never end.
    latecomer.then = [&] {
        bus.Unsubscribe(LIVE_GAME, latecomer.Listener(), UI_EVT);
        bus.Subscribe(LIVE_GAME, latecomer.Listener(), UI_EVT);
    };
    bus.Send(LIVE_GAME, UI_EVT);
    EXPECT_THAT(removed.keys, IsEmpty());
    for (const Ear* ear : {&leaver, &stayer, &latecomer})
        EXPECT_THAT(ear->keys, SizeIs(1));

    // The leaver is gone, so the stayer now comes first. Its exception leaves Send and ends the
    // round before the latecomer, whose count stays at 1.
    stayer.then = [] { throw std::runtime_error("deaf"); };
    EXPECT_THROW(bus.Send(LIVE_GAME, UI_EVT), std::runtime_error);
    EXPECT_THAT(latecomer.keys, SizeIs(1));
}

TEST_F(Framework, ASecondPauseKeepsTheFirstTimeScale) {
    SceneObject& object = World::Get().Create("Music");
    auto& music = object.Add<AudioSource>();
    // The null entry must be passed over without keeping the music behind it from being paused.
    object.Add<SoundPauseComponents>().CAudiosources = {nullptr, music};
    Clock::Get().timeScale = 2;
    OrvanesSystem::SetGamePauseActive(true);
    // If the second call saved the time scale again, it would save 0, and resuming would leave the
    // clock stopped.
    OrvanesSystem::SetGamePauseActive(true);
    EXPECT_EQ(Clock::Get().timeScale, 0);
    EXPECT_EQ(music.pitch, 0);
    EXPECT_TRUE(OrvanesSystem::IsGamePause());
    OrvanesSystem::SetGamePauseActive(false);
    EXPECT_FALSE(OrvanesSystem::IsGamePause());
    EXPECT_EQ(Clock::Get().timeScale, 2);
    EXPECT_EQ(music.pitch, 1);
}

TEST_F(Framework, OnlyAChangeOfFocusWhilePausedRunsTheBoundActions) {
    std::string ran;
    OVAppState& state = OVAppState::Instance();
    state.BindEvent_OnGameInBackgroud([&] { ran += "replaced "; }, "z");
    state.BindEvent_OnGameInBackgroud([&] { ran += "second "; }, "a");
    // Replaces the action bound under "z" but keeps its place ahead of "a". The order is that of
    // first binding, not of the names.
    state.BindEvent_OnGameInBackgroud([&] { ran += "first "; }, "z");
    state.BindEvent_OnGameIsFocused([&] { ran += "unbound "; }, "gone");
    // One name can hold an action for each of the two events; binding this one leaves "second" in
    // place.
    state.BindEvent_OnGameIsFocused([&] { ran += "back"; }, "a");
    state.UnBindEvent("gone");
    // The first pass changes focus while not paused and adds nothing. The second adds "first
    // second " on losing focus and "back" on regaining it.
    for (const bool paused : {false, true}) {
        app.Application().SetPaused(paused);
        app.Application().SetFocused(false);
        app.Application().SetFocused(true);
    }
    EXPECT_EQ(ran, "first second back");
}

TEST_F(Framework, JsonIgnoresByteOrderMarksAndItsBase64FormNeverRaises) {
    using Numbers = std::vector<int>;
    // Byte order marks are dropped at both ends, even when repeated.
    EXPECT_EQ(FrameworkUtils::JsonDeserialize<Numbers>("\uFEFF\uFEFF[1]\uFEFF"), Numbers{1});
    EXPECT_EQ(FrameworkUtils::JsonSerializeWithBase64(Numbers{1, 2}), "WzEsMl0=");
    EXPECT_EQ(FrameworkUtils::JsonDeserializeWithBase64<Numbers>("\uFEFFWzEsMl0="), Numbers({1, 2}));
    // The failures cover empty input, missing padding, padding in the middle and nothing but
    // padding. The last entry is well-formed Base64, so it is its content that does not fit a list
    // of numbers.
    for (const char* bad : {"", "WzEsMl0", "Wz=sMl0=", "====", "e30="})
        EXPECT_EQ(FrameworkUtils::JsonDeserializeWithBase64<Numbers>(bad), std::nullopt) << bad;
}

TEST_F(Framework, TheUserIdLasts) {
    const std::string id = FrameworkUtils::GetRandomUserId();
    EXPECT_THAT(id, testing::MatchesRegex("android[0-9a-f]{32}"));
    // The restart drops what is held in memory, so an equal id afterwards must come from storage.
    app.Restart();
    EXPECT_EQ(FrameworkUtils::GetRandomUserId(), id);
}

} // namespace
} // namespace com::mirvok::orvanes
