#pragma once

#include <chrono>

// What the bench and the programs that it watches agree on.
namespace bench {

/// The window, in pixels.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

/// The probe writes its sightings to this file descriptor.
constexpr int PROBE_DESCRIPTOR = 100;

struct Sighting {
    enum class Kind {
        Frame, ///< A frame has been presented.
        Title  ///< The title scene's first frame is over.
    };

    Kind kind;
    std::chrono::steady_clock::time_point time;
};

} // namespace bench
