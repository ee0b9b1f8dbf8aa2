#pragma once

#include "desktop/Machine.h"
#include "desktop/SdlApplication.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Http.h"
#include "engine/storage/TemporaryFolder.h"
#include "headless/Offscreen.h"
#include "headless/RecordingHost.h"

namespace headless {

struct Options {
    /// Where progress is saved. Default: a new temporary folder.
    std::filesystem::path data;
    std::filesystem::path content = desktop::ContentFolder();
    int width = 720;
    int height = 1280;
    /// Strips along the top and bottom edges, in pixels, that a notch or a system bar would cover.
    float topInset = 0;
    float bottomInset = 0;
    /// Draws here, as in a real window of that size. Default: into memory.
    SDL_Renderer* renderer = nullptr;
};

/// The real engine with no window, sound card or network, at a fixed 60 frames to the game second and as fast as the
/// machine allows. It is worked as a player would, through the pointer; pixels count from the top left. What cannot
/// be done raises std::runtime_error. There can be only one at a time.
class HeadlessApplication {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    explicit HeadlessApplication(engine::Scenes scenes, Options options = {});

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs until nothing is under way that ends without the player, for at most a minute of game time.
    void Settle();

    /// A frame for the press and one for the release.
    void Tap(engine::Vec2 pixel);
    /// Taps where the press really reaches the object of that name.
    void Tap(const std::string& name);
    void Drag(engine::Vec2 from, engine::Vec2 to);

    /// Sends the application to the background and back, telling it of the focus as a real window does.
    void Pause();
    void Resume();
    /// Quits, and launches again on the same saved data.
    void Restart();

    /// Saves the screen as a PNG.
    void Shot(const std::filesystem::path& file);

    engine::Application& Application() { return run->application; }
    engine::RenderDevice& Device() { return run->device; }

    engine::LogCapture log;

private:
    engine::TemporaryFolder temporaryData;

public:
    RecordingHost host;
    /// Raised before and after every frame.
    engine::Event<> stepping;
    engine::Event<> stepped;

protected:
    /// For a derived class whose own members the components still need as they are destroyed.
    void Quit() { run.reset(); }

private:
    void RequireForeground();

    engine::Scenes scenes;
    Options options;
    engine::Http http;
    /// Unless the owner has opened a device of its own.
    std::optional<engine::AudioDevice> silence;
    std::optional<Offscreen> screen;
    std::optional<desktop::SdlApplication> run;
};

} // namespace headless
