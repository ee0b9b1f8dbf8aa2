/*
 * Adds to the headless application what a playtest needs: booting past the first scene, reading
 * dialogues, and reporting sounds, notices and logged faults. The listeners are attached before
 * Boot, so sounds played while booting are recorded too.
 */
#include "playtest/Player.h"

#include "engine/audio/AudioSource.h"

#include <fmt/format.h>

namespace playtest {
namespace {

engine::Scenes ScenesOf(const Setup& setup) {
    engine::Scenes scenes = app::ScenesOf(setup.program);
    if (setup.plainScenes)
        scenes.runsScene = nullptr;
    return scenes;
}

} // namespace

using engine::World;

Player::Player(const Setup& setup) : HeadlessApplication(ScenesOf(setup), setup.options) {
    engine::AudioDevice::Get().sourceStarted.Subscribe(&ears, [this](const engine::AudioSource& source) {
        if (!IsMusic(source))
            sounds.push_back(source.Object().name);
    });
    // The game may switch its log off, and a missing sound is only a warning.
    stepped.Subscribe(&ears, [] { engine::SetLogEnabled(true); });
    Boot(setup.scene);
}

Player::~Player() {
    // Members of this class are destroyed before the base class, so the application must go first,
    // while `java` and `ears` still exist.
    Quit();
}

void Player::Boot(const std::string& scene) {
    constexpr int PATIENCE = 10 * FRAMES_PER_SECOND;
    Step();
    World& world = World::Get();
    const std::string bootScene = world.SceneName();
    const engine::Tracked whileBooting;
    // Scene loads during the boot are redirected to the wanted scene. `whileBooting` owns the
    // listener and the lambda refers to locals, so neither may outlive this call.
    if (!scene.empty())
        world.sceneLoading.Subscribe(&whileBooting, [&](std::string& name) { name = scene; });
    // Waits for the scene name to change, for at most 600 frames, and raises nothing if it does
    // not.
    for (int frame = 0; frame < PATIENCE && world.SceneName() == bootScene; ++frame)
        Step();
}

void Player::Relaunch() {
    Restart();
    Boot("");
}

void Player::TapItem(const std::string& id) {
    Tap(headless::PixelReaching(ItemBox(id)));
}

void Player::Read() {
    constexpr int MOST_PRESSES = 1000;
    Settle();
    // Settling after each press lets a dialogue that follows by itself open before the condition
    // is tested again.
    for (int presses = 0; !OpenDialogue().empty(); ++presses) {
        if (presses == MOST_PRESSES)
            throw std::runtime_error("the dialogue " + OpenDialogue() + " does not end");
        Tap(PixelThatReadsOn());
        Settle();
    }
}

State Player::Look() const {
    State state = Observe();
    state.sounds = sounds;
    // ForgetSounds clears only the sounds; the notices stay with the host, which also outlives a
    // relaunch.
    for (const headless::RecordingHost::Notice& notice : host.messages)
        state.notices.push_back(notice.title);
    return state;
}

void Player::CheckLog() {
    std::vector<std::string> faults = log.Take(engine::LogLevel::Error);
    for (const std::string& warning : log.Take(engine::LogLevel::Warning))
        if (warning.starts_with("This Sound is Not Found:"))
            faults.push_back(warning);
    log.Take(engine::LogLevel::Info);
    // A fault in an update comes back in every frame.
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    if (!faults.empty())
        throw std::runtime_error(fmt::format("the game logged: {}", fmt::join(faults, "; ")));
}

} // namespace playtest
