#pragma once

#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/DatabaseFile.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Overlay.h"

namespace engine {

/// What there is to play.
struct Scenes {
    ComponentTable components;
    /// The content's folder in which scenes are looked up by name.
    std::string folder = "scenes";
    /// The scene that is loaded at the end of the first frame, if any.
    std::string first;
    /// Whether a component runs its scene. A scene that holds none, as when its file has been emptied, is as broken as
    /// one that cannot be read. Unset, any scene will do.
    std::function<bool(const Component&)> runsScene;
};

/// One run of the engine, from launch to quit. It owns the engine's services and knows the order of a frame; whoever
/// owns it supplies the time and the pointer's events. The machine's services (Host, Http, JavaBridge, AudioDevice
/// and Font) must outlive it. One at a time uses a data folder: a second one on the same folder, in this process or
/// another, says that the game is already running, touches no saved file and loads no scene.
class Application {
public:
    Application(Scenes scenes, RenderDevice& device, int width, int height);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Quits: the components are told and destroyed, and what they have changed is saved.
    ~Application();

    /// The most game time that one step takes, in seconds: a stall counts as one slow frame, so that nothing jumps.
    static constexpr double LONGEST_STEP = 0.1;

    /// Runs one frame of `seconds`, without drawing it, unless the application is paused. `rested` is how much of it
    /// the caller chose to wait while nothing was under way but what waits for the player: that much counts whole, so
    /// that such waits keep pace with real time, and only a stall beyond it is cut to LONGEST_STEP.
    void Step(double seconds, double rested = 0);

    /// In the background no frames run.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    void SetFocused(bool value);

    /// Whether something is under way that will end without the player.
    bool IsBusy();
    /// Whether the next frame has work that waits for no time to pass.
    bool HasWorkDue() const { return world->HasWorkDue(); }

private:
    void Save();
    void TellOfSaves();

    /// Before the saved files: a second copy of the game reads and writes none of them.
    FolderLock lock;
    Clock clock;
    Assets assets;
    Preferences preferences;
    DatabaseFiles databases;
    Screen screen;
    Pointer pointer;
    Overlay overlay;
    Renderer renderer;
    Tweens tweens;
    SceneLoader loader;
    std::optional<World> world;
    bool paused = false;
    bool focused = true;
    bool toldOfFailedSave = false;
    bool toldOfLostSave = false;
};

} // namespace engine
