#pragma once

#include "engine/core/Component.h"

namespace engine {

class Painter;
struct Placement;

/// A component that has a say in what is drawn and, under a canvas, in what a press reaches. The renderer asks afresh
/// every frame, so a visual keeps plain fields and never has to announce a change.
class Visual : public Component {
public:
    /// Changes the placement of its object and of everything below it, for drawing and for presses alike.
    virtual void Adjust(Placement& /*placement*/) const {}
    /// The same, for drawing only.
    virtual void Dress(Placement& /*placement*/) const {}
    virtual void Paint(Painter& /*painter*/) {}
    /// Whether a press on its rectangle ends at this object.
    virtual bool TakesPresses() const { return false; }
};

} // namespace engine
