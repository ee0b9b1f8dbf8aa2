/*
 * Starts the programs to be measured, gathers what they show or report, and prints a table row for
 * each figure. The constructor prepares the environment that they all share, with the probe
 * preloaded and a display to draw on, and prints the table's heading. After that the public
 * methods can run in any order, since each starts its own processes. Start and Still time and
 * watch programs through the probe, while Frames, Growth and Speed have bench-play run the script
 * and parse the one line of JSON that it answers with.
 */
#include "bench/Figures.h"

#include "desktop/Window.h"
#include "engine/storage/TemporaryFolder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <numeric>

namespace bench {
namespace {

using namespace std::chrono_literals;
using enum Sighting::Kind;
using fmt::format;
using nlohmann::json;

// Goes by where the running executable lies and not by the working directory: for /build/bench,
// "bench-bare" gives /build/bench-bare.
std::string Beside(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void Row(std::string_view figure, std::string_view game, std::string_view bare = "", std::string_view target = "",
         std::string_view verdict = "") {
    fmt::print("{:<40}{:<28}{:<14}{:<14}{}\n", figure, game, bare, target, verdict);
    // A measurement can take long, so each row is pushed out before the next one begins, even into
    // a pipe.
    std::fflush(stdout);
}

const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

void MemoryRow(std::string_view figure, double game, double bare, double mostOver) {
    Row(figure, format("{:.1f} MiB ({:+.1f})", game, game - bare), format("{:.1f} MiB", bare),
        format("<= {:+}", mostOver), Verdict(game - bare <= mostOver));
}

void TimeRow(std::string_view figure, double time, double most) {
    Row(figure, format("{:.1f} ms", time), "", format("<= {} ms", most), Verdict(time <= most));
}

void LongestRow(std::string_view figure, const json& series, double most) {
    TimeRow(figure, series.at("longest"), most);
    // A series without entries has a longest time of 0 and no place to name.
    if (series.at("count") > 0)
        fmt::print("    in {}\n", series.at("where").get<std::string>());
}

struct Stillness {
    int frames = 0;
    double percentOfCore = 0;
};

/// Lets what is moving come to rest, then watches for a while.
Stillness WatchStill(Process& process) {
    // Three seconds without a sighting count as rest. Something that never rests is given up on
    // after about 20 seconds and then shows in the frame count.
    const Time::time_point patience = Time::now() + 20s;
    while (Time::now() < patience && process.Watch(Time::now() + 3s)) {
    }
    Stillness still;
    const Time::time_point began = Time::now();
    const double before = process.ProcessorTime();
    // The deadline is reckoned from the beginning and not from the last sighting, so the frames
    // that arrive don't prolong the ten seconds.
    while (process.Watch(began + 10s))
        ++still.frames;
    // Both are in milliseconds: 50 ms of processor time over 10000 ms is 0.5%. Threads that run
    // side by side add up, so it can exceed 100.
    still.percentOfCore = 100 * (process.ProcessorTime() - before) / Milliseconds(Time::now() - began);
    return still;
}

void StillRow(std::string_view figure, Stillness game, Stillness bare) {
    Row(figure, format("{} frames, {:.2f}% of a core", game.frames, game.percentOfCore),
        format("{}, {:.2f}%", bare.frames, bare.percentOfCore), "0, <= 1%",
        Verdict(game.frames == 0 && game.percentOfCore <= 1));
}

} // namespace

Figures::Figures(std::string script) : script(std::move(script)), settings{"LD_PRELOAD=" + Beside("bench-probe.so")} {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        // Xvfb picks a free display number and writes it to its standard output, here descriptor
        // 1, once it is ready. ReadLine therefore also waits until programs can connect. Without
        // -noreset the server would reset whenever the last program leaves it, which happens
        // between measurements. It is started without `settings`, so the probe is not loaded into
        // it.
        display.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1920x1080x24"});
        settings.push_back("DISPLAY=:" + display->ReadLine());
    }
    // With no sound card, the music is still to be decoded and mixed.
    if (!std::filesystem::exists("/dev/snd"))
        settings.emplace_back("ALSOFT_DRIVERS=null");
    Row(format("at {}x{}", WIDTH, HEIGHT), "the game", "bare window", "target");
}

void Figures::Start() {
    constexpr int LAUNCHES = 21;
    constexpr double MOST = 1.5;
    std::vector<double> bare, unguided, first, later;
    // The kinds of launch take turns, so that a slow spell of the machine touches them all. Each
    // temporary Process ends with its statement, so no two of these programs run at once.
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        // Both launches of the game in a round share this folder: the first finds it new, the
        // second finds what the first left there.
        const engine::TemporaryFolder data;
        unguided.push_back(Bare(false).TimeTo(Frame));
        bare.push_back(Bare().TimeTo(Frame));
        first.push_back(Game(data.Path()).TimeTo(Title));
        later.push_back(Game(data.Path()).TimeTo(Title));
    }
    // The median of 21 launches is the 11th in order. With a yardstick of 200 ms, a start of 260
    // ms shows as 1.30 x and the limit lies at 300 ms.
    const double yardstick = Quantile(bare, 0.5);
    const auto row = [&](std::string_view figure, double time) {
        Row(figure, format("{:.1f} ms ({:.2f} x)", time, time / yardstick), format("{:.1f} ms", yardstick),
            format("<= {} x", MOST), Verdict(time <= MOST * yardstick));
    };
    row("start to the title, first launch", Quantile(first, 0.5));
    row("start to the title, later launches", Quantile(later, 0.5));
    Row("    with SDL's own choice of renderer", "", format("{:.1f} ms", Quantile(unguided, 0.5)));
}

void Figures::Still() {
    const engine::TemporaryFolder data;
    Process bareWindow = Bare();
    const Stillness bare = WatchStill(bareWindow);
    {
        Process title = Game(data.Path());
        StillRow("a still screen with music: the title", WatchStill(title), bare);
        // Read after WatchStill, when both programs have long settled. The bare window is kept
        // open until here for this comparison.
        MemoryRow("resident memory on the title", Resident(title.Id()), Resident(bareWindow.Id()), 30);
    }
    Process stage = Play("still", "Stage08");
    // bench-play writes its line when the stage's intro has been read through. Watching sooner
    // would count the intro's frames.
    stage.ReadLine();
    StillRow("a still screen with music: stage 8", WatchStill(stage), bare);
}

void Figures::Frames() {

    // The Process is a temporary that ends with this statement, so the bare window started below
    // for comparison doesn't run beside it.
    const json report = json::parse(Play("frames", script).ReadLine());
    MemoryRow("most resident memory in the walkthrough", report.at("peak"), BareResident(), 60);
    const json& frames = report.at("frames");
    const json& work = report.at("work");
    Row(format("frames: median of {}", frames.at("count").get<int>()),
        format("{:.1f} ms", frames.at("median").get<double>()));
    TimeRow("frames: 99% are within", frames.at("p99"), 8);
    LongestRow("frames: the longest", frames, 33);
    TimeRow("in processor time: 99% are within", work.at("p99"), 8);
    LongestRow("in processor time: the longest", work, 33);
    LongestRow(format("longest of {} waits for a picture", report["waits"]["count"].get<int>()), report["waits"], 33);
    LongestRow(format("longest of {} scene loads", report["loads"]["count"].get<int>()), report["loads"], 100);
}

void Figures::Growth() {
    /// What the allocator's own bookkeeping may differ by, in MiB.
    constexpr double NOISE = 0.25;
    const json report = json::parse(Play("growth", script).ReadLine());
    const std::vector<double> heap = report.at("heap");
    const std::vector<double> resident = report.at("resident");
    // The first plays fill caches that fill once, while a leak goes on. So
    // the last three plays are held against the three after the first two, each on average, which evens out noise.
    const auto mean = [&](std::size_t from, std::size_t to) {
        // Takes plays from `from` up to but not including `to`, counted from 0.
        return std::accumulate(heap.begin() + static_cast<std::ptrdiff_t>(from),
                               heap.begin() + static_cast<std::ptrdiff_t>(to), 0.0) /
               static_cast<double>(to - from);
    };
    // Indexes 2 to 4 are plays 3 to 5. With ten plays the later mean covers indexes 7 to 9, plays
    // 8 to 10, as the row's label says. That label is fixed, so it must change along with the
    // number of plays in bench-play.
    const double early = mean(2, 5);
    const double late = mean(heap.size() - 3, heap.size());
    Row("heap beside pictures, plays 3-5 to 8-10", format("{:.2f} to {:.2f} MiB", early, late), "", "no growth",
        Verdict(late <= early + NOISE));
    fmt::print("    heap after each: {:.2f} MiB\n", fmt::join(heap, " "));
    fmt::print("    resident after each: {:.1f} MiB\n", fmt::join(resident, " "));
}

void Figures::Speed() {
    constexpr int RUNS = 3;
    std::vector<double> speeds;
    double minutes = 0;
    for (int run = 0; run < RUNS; ++run) {
        const json report = json::parse(Play("speed", script).ReadLine());
        // Both are in milliseconds: 20 minutes played in 5 seconds is 1200000 / 5000, or 240 times
        // real time.
        speeds.push_back(report.at("played").get<double>() / report.at("took").get<double>());
        // Every run plays the same script, so the last one's length serves for the row.
        minutes = report.at("played").get<double>() / 60000;
    }
    const double speed = Quantile(speeds, 0.5);
    Row(format("the walkthrough's {:.0f} minutes, undrawn", minutes), format("{:.0f} x real time", speed), "",
        ">= 200 x", Verdict(speed >= 200));
}

// Without a graphics card, the window is held to software rendering unless `drawsAsTheGame` is
// false, which leaves the choice to SDL. The additions go into a copy, so they don't reach other
// programs.
Process Figures::Bare(bool drawsAsTheGame) const {
    std::vector<std::string> own = settings;
    if (drawsAsTheGame && !desktop::HasGraphicsCard())
        own.insert(own.end(), {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"});
    return Process({Beside("bench-bare")}, own);
}

// Keeps the launch off the user's own data folder, as this setting outranks an inherited
// XDG_DATA_HOME.
Process Figures::Game(const std::filesystem::path& data) const {
    std::vector<std::string> own = settings;
    own.push_back("XDG_DATA_HOME=" + data.string());
    return Process({Beside("yorun")}, own);
}

Process Figures::Play(const std::string& task, const std::string& subject) const {
    return Process({Beside("bench-play"), task, subject}, settings);
}

double Figures::BareResident() const {
    Process bare = Bare();
    // Until the first frame is presented, the window and renderer may not have taken their memory
    // yet.
    bare.TimeTo(Frame);
    return Resident(bare.Id());
}

} // namespace bench
