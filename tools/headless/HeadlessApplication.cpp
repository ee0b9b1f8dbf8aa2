/*
 * Launches the engine on a given or offscreen renderer and drives it frame by frame. The
 * constructor settles the host, audio and renderer, then launches through Restart. The waits and
 * gestures all advance the game through Step, and the pointer gestures and Settle first refuse to
 * run on a paused application.
 */
#include "headless/HeadlessApplication.h"

#include "engine/graphics/Screen.h"
#include "headless/Targets.h"

#include <cmath>
#include <glm/common.hpp>

namespace headless {

using engine::Pointer;

HeadlessApplication::HeadlessApplication(engine::Scenes scenes, Options options)
    : host(desktop::DescribeMachine(options.data.empty() ? temporaryData.Path() : absolute(options.data),
                                    options.content)),
      scenes(std::move(scenes)), options(options) {
    if (!engine::AudioDevice::Exists())
        silence.emplace();
    // The parameter hides the member of the same name, and Restart reads the member, so the
    // renderer must be stored through `this`.
    if (!options.renderer)
        this->options.renderer = &screen.emplace(options.width, options.height).Renderer();
    host.info.language = engine::Language::Japanese;
    Restart();
}

void HeadlessApplication::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        stepping.Raise();
        Application().Step(1.0 / FRAMES_PER_SECOND);
        stepped.Raise();
    }
}

void HeadlessApplication::Wait(double seconds) {
    Step(static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND)));
}

void HeadlessApplication::Settle() {
    constexpr int PATIENCE = 60 * FRAMES_PER_SECOND;
    // What ends in one frame may be noticed only in the next, by a routine that idles or a component's update.
    constexpr int QUIET_FRAMES = 3;
    RequireForeground();
    // A busy frame sets the count back to 0, so the three quiet frames must come in a row. The
    // limit is 60 * 60 = 3600 frames.
    for (int frame = 0, quiet = 0; quiet < QUIET_FRAMES; ++frame) {
        if (frame == PATIENCE)
            throw std::runtime_error("the game is still busy after 60 s");
        Step();
        quiet = Application().IsBusy() ? 0 : quiet + 1;
    }
}

void HeadlessApplication::Tap(engine::Vec2 pixel) {
    RequireForeground();
    Pointer::Get().Press(pixel);
    Step();
    Pointer::Get().Release(pixel);
    Step();
}

void HeadlessApplication::Tap(const std::string& name) {
    Tap(PixelReaching(name));
}

void HeadlessApplication::Drag(engine::Vec2 from, engine::Vec2 to) {
    constexpr int MOVES = 12;
    RequireForeground();
    Pointer::Get().Press(from);
    Step();
    // The last move has a weight of 12 / 12 and so lands on `to` before the release. A whole drag
    // takes 1 + 12 + 1 = 14 frames.
    for (int move = 1; move <= MOVES; ++move) {
        Pointer::Get().Move(glm::mix(from, to, static_cast<float>(move) / MOVES));
        Step();
    }
    Pointer::Get().Release(to);
    Step();
}

void HeadlessApplication::Pause() {
    Application().SetFocused(false);
    Application().SetPaused(true);
}

void HeadlessApplication::Resume() {
    Application().SetPaused(false);
    Application().SetFocused(true);
}

void HeadlessApplication::Restart() {
    // emplace destroys the running application before it builds the next, so the two never
    // overlap. The insets are set again after each launch.
    run.emplace(scenes, *options.renderer, options.width, options.height);
    engine::Screen::Get().topInset = options.topInset;
    engine::Screen::Get().bottomInset = options.bottomInset;
}

void HeadlessApplication::Shot(const std::filesystem::path& file) {
    engine::Renderer& renderer = engine::Renderer::Get();
    renderer.Save(renderer.Capture(), file);
}

void HeadlessApplication::RequireForeground() {
    if (Application().IsPaused())
        throw std::runtime_error("the application is paused");
}

} // namespace headless
