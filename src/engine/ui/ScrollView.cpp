/*
 * Scrolls by moving the content's Rect. Dragging, the wheel and OnEnable all go through ScrollTo,
 * which measures the content, updates `range` and clamps the offset. OnUpdate repeats it with the
 * current offset, so that a change in the content's or the view's height is picked up.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Painter.h"
#include "engine/input/Pointer.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// In page pixels.
constexpr float WHEEL_STEP = 140;
constexpr float THUMB_WIDTH = 12;
constexpr float THUMB_REACH = 48;
constexpr float SHORTEST_THUMB = 80;

float ThumbLength(float height, float range) {
    // A view of 600 with a range of 600 gets a thumb of 300. Staying at least a pixel shorter than
    // the view keeps the divisor in OnPointerDrag above zero.
    return std::min(std::max(height * height / (height + range), SHORTEST_THUMB), height - 1);
}

} // namespace

void ScrollView::ScrollTo(float wanted) {
    const Vec2 view = Canvas::Locate(Object()).box.Size();
    auto* label = content->Object().Find<Label>();
    // This must be measured before the anchors change. Once they coincide, Within returns the
    // height stored here, so repeated calls are stable.
    content->size.y = label ? label->Layout().size.y : content->Within(view).height;
    content->anchorMin.y = content->anchorMax.y = content->pivot.y = 1;
    range = std::max(content->size.y - view.y, 0.0F);
    // With the pivot and anchors at the top and y up, a positive position lifts the content by the
    // offset.
    content->position.y = offset = std::clamp(wanted, 0.0F, range);
}

void ScrollView::Load(Fields& fields) {
    Tinted::Load(fields);
    fields.Required("content", content);
    fields.Optional("startAtEnd", startAtEnd);
}

void ScrollView::Adjust(Placement& placement) const {
    placement.clip = placement.Visible(placement.box).Snapped();
}

void ScrollView::Paint(Painter& painter) {
    if (range <= 0)
        return;
    const Box view = painter.placement.box;
    const float length = ThumbLength(view.height, range);
    const Vec2 middle(view.End().x - THUMB_WIDTH / 2, view.Middle().y);
    // The thumb moves about the view's middle: with 300 pixels to spare it goes from -150 at the
    // start to 150 at the end.
    const float shift = (view.height - length) * (offset / range - 0.5F);
    painter.Fill(Box::Around(middle, {THUMB_WIDTH / 3, view.height}), color.WithAlpha(color.a / 4));
    painter.Fill(Box::Around(middle + Vec2(0, shift), {THUMB_WIDTH, length}), color);
}

void ScrollView::OnPointerPress() {
    const Placement placement = Canvas::Locate(Object());
    const Vec2 pointer = placement.ToLocal(Pointer::Get().WindowPosition());
    lastPointerY = pointer.y;
    thumbHeld = pointer.x > placement.box.End().x - THUMB_REACH;
}

void ScrollView::OnPointerDrag() {
    const Placement placement = Canvas::Locate(Object());
    const float pointerY = placement.ToLocal(Pointer::Get().WindowPosition()).y;
    const float height = placement.box.height;
    // The thumb moves the content by the range over its free track, as 600 / 300 = 2 pixels for
    // each of its own. Elsewhere -1 makes the content follow the pointer.
    const float rate = thumbHeld && range > 0 ? range / (height - ThumbLength(height, range)) : -1;
    ScrollTo(offset + (pointerY - lastPointerY) * rate);
    lastPointerY = pointerY;
}

void ScrollView::OnPointerWheel(float notches) {
    ScrollTo(offset - notches * WHEEL_STEP);
}

void ScrollView::OnEnable() {
    // ScrollTo clamps the huge value to the range, which is not known before it has measured.
    ScrollTo(startAtEnd ? std::numeric_limits<float>::max() : 0);
}

} // namespace engine
