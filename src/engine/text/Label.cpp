/*
 * Sets rich text in a box and paints it, with an optional shadow beneath. Layout, Overflows and
 * Paint share one cached TextLayout through LayOut, so the reference that Layout returns shows
 * whatever was set last.
 */
#include "engine/text/Label.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Roster.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr Vec2 SHADOW_OFFSET(0.03F, 0.06F); ///< In font sizes.

} // namespace

const TextLayout& Label::Layout() {
    return LayOut(BoxSize().x);
}

bool Label::Overflows() {
    const Vec2 room = BoxSize();
    const TextLayout& set = Layout();
    if (set.lines.empty() || room == Vec2(0))
        return false;
    // The air above the first line and below the last may stick out.
    const float air = fontSize * (lineSpacing - 1);
    return set.size.x > room.x + 1 || set.size.y - air > room.y + 1;
}

void Label::Load(Fields& fields) {
    Tinted::Load(fields);
    fields.Optional("text", text);
    fields.Optional("fontSize", fontSize);
    fields.Optional("lineSpacing", lineSpacing);
    fields.Optional("alignment", alignment);
    fields.Optional("bold", bold);
    fields.Optional("wrap", wrap);
    fields.Optional("shadow", shadow);
    fields.Optional("size", size);
}

void Label::Paint(Painter& painter) {
    const bool inWorld = painter.placement.box == Box();
    const Box box = inWorld ? Box::Around({0, 0}, size) : painter.placement.box;
    const TextLayout& set = LayOut(box.width);
    if (shadow.a > 0) {
        const Box below = Box::At(box.Corner() + SHADOW_OFFSET * fontSize, box.Size());
        // Painted first, to lie under the text, and plain, so that colour tags do not tint it. Its
        // alpha is scaled by the label's, so both fade together.
        set.Paint(painter, below, alignment, shadow.WithAlpha(shadow.a * color.a), true);
    }
    set.Paint(painter, box, alignment, color);
}

void Label::OnEnable() {
    if (!Canvas::Above(Object()))
        Roster<Visual>::Join(*this);
}

void Label::OnDisable() {
    Roster<Visual>::Leave(*this);
}

Vec2 Label::BoxSize() const {
    return Canvas::Above(Object()) ? Canvas::Locate(Object()).box.Size() : size;
}

const TextLayout& Label::LayOut(float width) {
    const TextStyle style{fontSize, lineSpacing, bold, wrap ? width : 0};
    // With wrap off the width passed on is 0, so a box that changes its width does not cause the
    // text to be set again.
    if (style != laidOutStyle || text != laidOutText) {
        layout = TextLayout(text, style);
        laidOutText = text;
        laidOutStyle = style;
    }
    return layout;
}

} // namespace engine
