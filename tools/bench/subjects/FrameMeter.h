#pragma once

#include "bench/Measures.h"
#include "playtest/Player.h"

#include <nlohmann/json_fwd.hpp>

namespace bench {

/// Draws every frame that a player runs, and times it from the start of its step until it is presented.
///
/// Frames follow each other at once, except while pictures are being decoded. Then they keep to real time, and the
/// player takes a moment over each press, so that the decoders get the time that a quick person would leave them.
class FrameMeter : public engine::Tracked {
public:
    explicit FrameMeter(playtest::Player& player);

    nlohmann::json Report() const;

private:
    /// Milliseconds, and where the longest was seen.
    struct Series {
        std::vector<double> times;
        double longest = 0;
        std::string where;
    };

    void BeginFrame();
    void EndFrame();
    void Note(Series& series, double time) const;

    playtest::Player& player;
    Time::time_point began;
    double processorAtBegin = 0;
    std::string scene;
    /// When the frame began that is still waiting for a picture.
    std::optional<Time::time_point> heldSince;
    bool holdsNewScene = false;
    bool wasPressing = false;
    Series frames;
    Series frameWork;
    Series waits;
    Series loads;
    std::size_t steps = 0;
};

} // namespace bench
