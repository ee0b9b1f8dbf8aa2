#pragma once

#include "bench/Process.h"

#include <filesystem>

namespace bench {

/// Measures the game from outside, and prints each figure beside its target. docs/benchmark.md says what they mean.
class Figures {
public:
    /// Starts an X server of its own if there is no display. `script` is the walkthrough to play.
    explicit Figures(std::string script);

    void Start();
    void Still();
    void Frames();
    void Growth();
    void Speed();

private:
    Process Bare(bool drawsAsTheGame = true) const;
    Process Game(const std::filesystem::path& data) const;
    Process Play(const std::string& task, const std::string& subject) const;
    double BareResident() const;

    std::string script;
    std::optional<Process> display;
    std::vector<std::string> settings;
};

} // namespace bench
