#pragma once

#include "engine/graphics/Visual.h"

#include <memory>
#include <optional>

namespace engine {

class Texture;

/// Covers its rectangle as night falls in a paper theatre: banks of cloud, from apricot to ink, sink from the top.
/// It only draws; an image on the same object can catch the presses.
class TransitionEffect : public Visual {
public:
    /// From 0, clear, to 1, fully covering.
    float factor = 0;
    /// Of Show and Hide, in seconds.
    float duration = 1;

    /// Runs from clear to covering.
    void Show() { Run(0, 1); }
    /// Runs from covering to clear.
    void Hide() { Run(1, 0); }
    bool IsRunning() const { return run.has_value(); }

    void Load(Fields& fields) override;
    void Paint(Painter& painter) override;

protected:
    void OnUpdate() override;

private:
    struct Sweep {
        float from;
        float to;
        double start;
    };

    void Run(float from, float to);

    std::optional<Sweep> run;
    std::shared_ptr<const Texture> clouds;
};

} // namespace engine
