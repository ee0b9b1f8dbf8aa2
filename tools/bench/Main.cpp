/*
 * Reads from the command line which parts to measure and which script to play, then runs the parts
 * one after another. Figures measures whole programs, while "tables" runs the registered
 * microbenchmarks in this process. Any exception, from a wrong word to a program that ended early,
 * is printed and makes the exit status a failure.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <iostream>

namespace {

using bench::Figures;

constexpr const char* USAGE = "usage: bench [start] [still] [frames] [growth] [speed] [tables] [SCRIPT.play] "
                              "[--benchmark_...]";

// Parts run in this order, whatever the order of the words.
constexpr std::pair<std::string_view, void (Figures::*)()> PARTS[] = {{"start", &Figures::Start},
                                                                      {"still", &Figures::Still},
                                                                      {"frames", &Figures::Frames},
                                                                      {"growth", &Figures::Growth},
                                                                      {"speed", &Figures::Speed}};

} // namespace

int main(int count, char** words) try {
    // Must come before the loop: it takes the --benchmark_ options that it knows out of `words`,
    // which would otherwise raise the usage message.
    benchmark::Initialize(&count, words);
    std::string script = YORUN_SOURCE_DIR "/tests/walkthroughs/ending1.play";
    std::vector<std::string_view> chosen;
    for (const std::string_view word : std::vector(words + 1, words + count)) {
        if (word.ends_with(".play"))
            script = word;
        else if (word == "tables" || std::ranges::any_of(PARTS, [&](const auto& part) { return part.first == word; }))
            chosen.push_back(word);
        else
            throw std::runtime_error(USAGE);
    }
    // With no part named, all of them are wanted, "tables" included.
    const auto wanted = [&](std::string_view part) { return chosen.empty() || std::ranges::count(chosen, part) > 0; };

    Figures figures(script);
    for (const auto& [name, measure] : PARTS)
        if (wanted(name))
            (figures.*measure)();
    if (wanted("tables"))
        benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
