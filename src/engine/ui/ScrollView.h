#pragma once

#include "engine/graphics/Tinted.h"
#include "engine/input/PointerListener.h"
#include "engine/ui/Rect.h"

namespace engine {

/// A window onto taller content, moved by dragging and by the wheel. It clips all below it to its rectangle, and draws
/// a thumb in its colour along its right edge while there is something to scroll.
class ScrollView : public Tinted, public PointerListener {
public:
    /// A direct child. The view takes over its vertical layout, and makes it as tall as its label if it has one.
    Ref<Rect> content;
    /// Whether it shows the end of the content, and not the beginning, each time it appears.
    bool startAtEnd = false;

    /// How much of the content lies above the view, in page pixels.
    float Offset() const { return offset; }
    void ScrollTo(float wanted);

    void Load(Fields& fields) override;
    void Adjust(Placement& placement) const override;
    void Paint(Painter& painter) override;
    bool TakesPresses() const override { return true; }

    void OnPointerPress() override;
    void OnPointerDrag() override;
    void OnPointerWheel(float notches) override;

protected:
    void OnEnable() override;
    void OnUpdate() override { ScrollTo(offset); }

private:
    float offset = 0;
    float range = 0; ///< The largest offset.
    float lastPointerY = 0;
    bool thumbHeld = false;
};

} // namespace engine
