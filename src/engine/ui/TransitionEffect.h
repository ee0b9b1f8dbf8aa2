#pragma once

#include "engine/graphics/Box.h"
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

    /// Runs to covering, from clear or from where a run that is under way has got to.
    void Show() { Run(run ? factor : 0, 1); }
    /// Runs to clear, likewise.
    void Hide() { Run(run ? factor : 1, 0); }
    bool IsRunning() const { return run.has_value(); }

    /// How far down `box`, the rectangle that it covers, its opaque clouds may still reach, in the units of the box.
    /// Below that only the thin lower banks drift, and what lies behind shows through them.
    float HiddenTo(const Box& box) const;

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
    /// Where the top of the clouds is, in the units of `box`; all above is ink.
    float CloudTop(const Box& box) const;

    std::optional<Sweep> run;
    std::shared_ptr<const Texture> clouds;
};

} // namespace engine
