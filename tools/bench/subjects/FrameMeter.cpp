/*
 * Measures the frames of a scripted play from inside the playing program. The player's `stepping`
 * signal starts the clocks in BeginFrame, and `stepped` leads to EndFrame, which draws, stops them
 * and sorts the result into frames, waits or scene loads. Report sums up each series for the JSON
 * answer.
 */
#include "bench/subjects/FrameMeter.h"

#include <SDL.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;
using engine::Renderer;

constexpr auto FRAME = 16667us;
constexpr int FRAMES_OVER_A_PRESS = 15;

} // namespace

FrameMeter::FrameMeter(playtest::Player& player) : player(player), scene(engine::World::Get().SceneName()) {
    player.stepping.Subscribe(this, &FrameMeter::BeginFrame);
    player.stepped.Subscribe(this, &FrameMeter::EndFrame);
}

void FrameMeter::BeginFrame() {
    // Input comes from the script, so real events are fetched and thrown away before they can pile
    // up.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const bool pressing = engine::Pointer::Get().IsBusy();
    // True only on the first frame of a press. While pictures are loading, up to 15 extra frames
    // of 16.667 ms, about a quarter of a second, are then drawn before the step.
    if (!std::exchange(wasPressing, pressing) && pressing) {
        for (int frame = 0; frame < FRAMES_OVER_A_PRESS && Renderer::Get().IsLoading(); ++frame) {
            began = Time::now();
            processorAtBegin = ProcessorTime(CLOCK_THREAD_CPUTIME_ID);
            EndFrame();
        }
    }
    // Started afresh, so that the extra frames don't count towards this one.
    began = Time::now();
    processorAtBegin = ProcessorTime(CLOCK_THREAD_CPUTIME_ID);
    ++steps;
}

void FrameMeter::EndFrame() {
    Renderer& renderer = Renderer::Get();
    const bool drawn = renderer.Draw();
    // Covers this thread alone, from the start of the step to the end of drawing. Work on other
    // threads is left out.
    const double work = ProcessorTime(CLOCK_THREAD_CPUTIME_ID) - processorAtBegin;
    const Time::time_point ended = Time::now();

    const bool newScene = std::exchange(scene, engine::World::Get().SceneName()) != engine::World::Get().SceneName();
    // Stays set until the picture is no longer held back, so a hold during which the scene changes
    // counts as a load and not as a wait.
    holdsNewScene |= newScene;
    // Frames that draw nothing are so many and so short that they would flatter the rest.
    if (!newScene && (drawn || work > 1)) {
        Note(frames, Milliseconds(ended - began));
        Note(frameWork, work);
    }
    if (renderer.IsHeldBack()) {
        heldSince = heldSince.value_or(began);
    } else {
        // Held frames make one entry together: if they begin at 0 and 17 ms and the next frame, no
        // longer held, ends at 40 ms, 40 ms is noted. A new scene that is never held counts with
        // its own frame's time.
        if (heldSince || holdsNewScene)
            Note(holdsNewScene ? loads : waits, Milliseconds(ended - heldSince.value_or(began)));
        heldSince.reset();
        holdsNewScene = false;
    }
    if (renderer.IsLoading())
        std::this_thread::sleep_until(began + FRAME);
}

void FrameMeter::Note(Series& series, double time) const {
    series.times.push_back(time);
    // On a tie the earlier place stays.
    if (time <= series.longest)
        return;
    const playtest::State state = player.Look();
    series.longest = time;
    series.where = fmt::format("{}, screen {} {} {}", state.scene, state.screen, state.view, state.dialogue);
}

nlohmann::json FrameMeter::Report() const {
    const auto summary = [](const Series& series) {
        // Quantile raises on an empty series, and a play may well have no waits, so 0 stands in.
        const auto quantile = [&](double share) { return series.times.empty() ? 0 : Quantile(series.times, share); };
        return nlohmann::json{{"count", series.times.size()},
                              {"median", quantile(0.5)},
                              {"p99", quantile(0.99)},
                              {"longest", series.longest},
                              {"where", series.where}};
    };
    return {{"steps", steps},
            {"frames", summary(frames)},
            {"work", summary(frameWork)},
            {"waits", summary(waits)},
            {"loads", summary(loads)}};
}

} // namespace bench
