#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Tinted.h"

#include <memory>
#include <vector>

namespace engine {

class Texture;

/// Smooth pen strokes within its rectangle, which takes presses. Another component on the object listens to the
/// pointer and says what to draw. Points are in screen pixels, as the pointer gives them.
class Sketch : public Tinted {
public:
    struct Pen {
        Color color = BLACK;
        float width = 8; ///< In page pixels.
        bool erases = false;
    };

    /// Puts the pen down, which leaves a dot.
    void BeginStroke(Vec2 point, const Pen& pen);
    /// Draws on from the last point, if there is one.
    void ExtendStroke(Vec2 point);
    void Clear();

    void Paint(Painter& painter) override;
    bool TakesPresses() const override { return true; }

private:
    /// In local coordinates, so that the drawing outlasts a change of the window's size.
    struct Segment {
        Vec2 from;
        Vec2 to;
        Pen pen;
    };

    Vec2 ToLocal(Vec2 point) const;

    std::vector<Segment> segments;
    std::size_t inked = 0; ///< How many of them the sheet holds.
    Bitmap sheet;
    std::shared_ptr<const Texture> texture;
};

} // namespace engine
