/*
 * Passes pointer events on to the Sketch beside it: a press begins a stroke and each drag extends
 * it, while the button clears the drawing. The strokes are held by the Sketch, not here.
 */
#include "library/DrawCanvas/DrawSurface.h"

#include "engine/core/Fields.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sketch.h"

using engine::Sketch;

void DrawSurface::Load(Fields& fields) {
    fields.Required("clearButton", clearButton);
}

void DrawSurface::OnCreate() {
    clearButton->onClick.Subscribe(&Object().Get<Sketch>(), &Sketch::Clear);
}

void DrawSurface::OnPointerPress() {
    constexpr Sketch::Pen PENCIL{{0.16F, 0.14F, 0.35F, 1}, 9};
    Object().Get<Sketch>().BeginStroke(engine::Pointer::Get().Position(), PENCIL);
}

void DrawSurface::OnPointerDrag() {
    Object().Get<Sketch>().ExtendStroke(engine::Pointer::Get().Position());
}
