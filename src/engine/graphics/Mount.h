#pragma once

#include "engine/graphics/RenderDevice.h"

namespace engine {

class Painter;

/// What surrounds the page on a screen of another shape: ink-coloured cloth with a faint pattern of waves, edged with
/// a line of gold, like the mount of a hanging scroll.
class Mount {
public:
    /// Covers `viewport` but for `page`. The painter must be placed in window pixels.
    void Paint(Painter& painter, const Box& viewport, const Box& page, float pixelScale);

private:
    std::shared_ptr<const Texture> cloth;
};

} // namespace engine
