#pragma once

#include "engine/core/Service.h"

#include <cstdint>

namespace engine {

/// Game time, in seconds. It stands still within a frame, so everything that starts in one frame starts together.
class Clock : public Service<Clock> {
public:
    /// Game seconds per real second.
    float timeScale = 1;

    /// Begins the next frame.
    void Advance(double realSeconds) {
        ++frame;
        delta = realSeconds * timeScale;
        now += delta;
        realNow += realSeconds;
    }

    std::uint64_t Frame() const { return frame; }
    float DeltaTime() const { return static_cast<float>(delta); }
    double Now() const { return now; }
    double RealNow() const { return realNow; }

    /// Whether a moment has come. Waits and tweens both ask here, so equally long ones end in the same frame.
    bool Reached(double moment) const { return now + SLACK >= moment; }
    bool ReachedReal(double moment) const { return realNow + SLACK >= moment; }

private:
    /// Keeps rounding from costing a whole frame.
    static constexpr double SLACK = 1e-4;

    std::uint64_t frame = 0;
    double delta = 0;
    double now = 0;
    double realNow = 0;
};

} // namespace engine
