#pragma once

#include "app/Program.h"
#include "headless/HeadlessApplication.h"
#include "playtest/State.h"

namespace playtest {

struct Setup {
    headless::Options options;
    app::Program program = app::Program::Game;
    /// Loaded in place of the title on the first launch, if given.
    std::string scene;
    /// The scenes are rooms of a test's own, which no controller runs. The game's would be broken without one.
    bool plainScenes = false;
};

/// Plays the real game, booted and at its first scene, and knows what a player can see of it.
class Player : public headless::HeadlessApplication {
public:
    explicit Player(const Setup& setup = {});
    ~Player();

    /// Taps an item's box in the bar.
    void TapItem(const std::string& id);
    /// Settles, then presses through the open dialogue and any that follows by itself.
    void Read();
    /// Quits, launches again on the same saved data, and boots to the title.
    void Relaunch();

    State Look() const;
    /// Begins a new list of the sound effects that Look reports.
    void ForgetSounds() { sounds.clear(); }

    /// Raises if the game has logged an error, or missed a sound, since the last call.
    void CheckLog();

private:
    void Boot(const std::string& scene);

    std::unique_ptr<engine::JavaBridge> java = app::CreateJavaBridge();
    /// The owner of our listeners.
    engine::Tracked ears;
    std::vector<std::string> sounds;
};

} // namespace playtest
