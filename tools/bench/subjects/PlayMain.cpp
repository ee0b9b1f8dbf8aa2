// The game with a scripted player, for the figures that need someone to play. It answers with one line of JSON.

#include "bench/Conditions.h"
#include "bench/subjects/FrameMeter.h"
#include "desktop/OpenAlDevice.h"
#include "desktop/Window.h"
#include "engine/storage/DatabaseFile.h"
#include "engine/storage/Files.h"
#include "playtest/Interpreter.h"

#include <iostream>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <thread>
#include <unistd.h>

namespace {

using namespace bench;
using nlohmann::json;

constexpr const char* USAGE = "usage: bench-play frames SCRIPT | growth SCRIPT | speed SCRIPT | still SCENE";

/// A player with the window and the sound that the real program has.
struct Seat {
    explicit Seat(std::string scene = "")
        : player({.options = {.width = WIDTH, .height = HEIGHT, .renderer = &window.Renderer()},
                  .scene = std::move(scene)}) {}

    desktop::Window window{"bench"};
    desktop::OpenAlDevice audio;
    playtest::Player player;
};

void Play(playtest::Player& player, const std::string& script) {
    std::ostream unheard(nullptr);
    playtest::Interpreter interpreter(player, unheard);
    interpreter.pixelScale = engine::Screen::Get().Size().x / static_cast<float>(headless::Options().width);
    interpreter.RunScript(script);
}

json Frames(const std::string& script) {
    Seat seat;
    const FrameMeter meter(seat.player);
    Play(seat.player, script);
    const double peak = PeakResident(getpid());
    json report = meter.Report();
    report["peak"] = peak;
    return report;
}

/// Ten plays without quitting, which would hide what the engine holds on to.
json Growth(const std::string& script) {
    constexpr int PLAYS = 10;
    constexpr int DRAWN_EVERY = 60;
    Seat seat;
    const engine::Tracked owner;
    int frame = 0;
    seat.player.stepped.Subscribe(&owner, [&] {
        if (++frame % DRAWN_EVERY == 0)
            engine::Renderer::Get().Draw();
    });
    const auto saved = [&] {
        // The file's checksum line reads as a comment.
        return json::parse(engine::ReadFile(seat.player.host.info.dataPath / "preferences.json").value(), nullptr, true,
                           true);
    };
    const json atFirst = saved();

    json report;
    for (int play = 0; play < PLAYS; ++play) {
        frame = 0;
        Play(seat.player, script);
        // The script is written for a first play: what it earned is forgotten, in the preferences and in the progress
        // database, whose unlocked hints and answers would otherwise stay so.
        const json earned = saved();
        for (const auto& entry : earned.items())
            if (!atFirst.contains(entry.key()))
                engine::Preferences::Get().Remove(entry.key());
        engine::DatabaseFiles::Get()
            .Open("progress.db")
            .Run("UPDATE ProgressDataSource SET is_hint = 0, is_answer = 0");
        engine::World::Get().LoadScene("Title");
        seat.player.Settle();
        // Pictures on their way are in the heap but not yet among the decoded ones.
        while (engine::Renderer::Get().IsLoading()) {
            engine::Renderer::Get().Draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const struct mallinfo2 heap = mallinfo2();
        const std::size_t besidePictures = heap.uordblks + heap.hblkhd - engine::Renderer::Get().PictureBytes();
        report["heap"].push_back(static_cast<double>(besidePictures) / (1 << 20));
        report["resident"].push_back(Resident(getpid()));
    }
    return report;
}

/// As `playtest` runs it.
json Speed(const std::string& script) {
    const Time::time_point began = Time::now();
    playtest::Player player;
    const engine::Tracked owner;
    double played = 0;
    player.stepped.Subscribe(&owner, [&] { played += 1000.0 / playtest::Player::FRAMES_PER_SECOND; });
    Play(player, script);
    return {{"played", played}, {"took", Milliseconds(Time::now() - began)}};
}

/// Reads through a stage's intro, and leaves the rest to the real program's loop.
void Still(const std::string& scene) {
    Seat seat(scene);
    seat.player.Read();
    std::cout << "{}" << std::endl;
    seat.window.Run(seat.player.Application());
}

} // namespace

int main(int count, char** words) try {
    const std::string task = count == 3 ? words[1] : "";
    if (task == "frames")
        std::cout << Frames(words[2]) << std::endl;
    else if (task == "growth")
        std::cout << Growth(words[2]) << std::endl;
    else if (task == "speed")
        std::cout << Speed(words[2]) << std::endl;
    else if (task == "still")
        Still(words[2]);
    else
        throw std::runtime_error(USAGE);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
