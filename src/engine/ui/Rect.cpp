/*
 * Translates between a scene file's ways of describing a rectangle and the anchors, pivot,
 * position and size that Within resolves against a parent. Load turns `box` into these fields by
 * reversing Within for a screen shaped like the page.
 */
#include "engine/ui/Rect.h"

#include "engine/core/Fields.h"
#include "engine/text/Alignment.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

enum class Stretch { None, X, Y, Both };

constexpr std::array<std::string_view, 4> EnumNames(Stretch) {
    return {"None", "X", "Y", "Both"};
}

/// The size of an object's rectangle on a screen that has the shape of the page.
Vec2 SizeOnPage(const SceneObject* object) {
    if (!object)
        return {PAGE_WIDTH, PAGE_HEIGHT};
    const Vec2 outer = SizeOnPage(object->Parent());
    const Rect* rect = object->Find<Rect>();
    const Canvas* canvas = Canvas::Above(*object);
    // The outermost canvas fills the screen whatever its Rect says, so that Rect is passed over.
    return rect && !(canvas && &canvas->Object() == object) ? rect->Within(outer).Size() : outer;
}

} // namespace

Box Rect::Within(Vec2 parentSize) const {
    const Vec2 anchored = (anchorMax - anchorMin) * parentSize;
    const Vec2 ownSize = anchored + size;
    // With anchors 0 and 1, a size of -40 and a pivot of 0.5 in a parent 1000 wide, the rectangle
    // is 960 wide and starts at 20: a margin of 20 on both sides.
    const Vec2 bottomLeft = anchorMin * parentSize + position - size * pivot;
    return Box::At({bottomLeft.x, parentSize.y - bottomLeft.y - ownSize.y}, ownSize);
}

void Rect::Load(Fields& fields) {
    bool fill = false;
    Alignment anchor = Alignment::Center;
    Stretch stretch = Stretch::None;
    fields.Optional("fill", fill);
    fields.Optional("anchor", anchor);
    fields.Optional("stretch", stretch);

    anchorMin = anchorMax = {Fractions(anchor).x, 1 - Fractions(anchor).y};
    for (const auto& [axis, name] : {std::pair(0, Stretch::X), std::pair(1, Stretch::Y)}) {
        if (fill || stretch == Stretch::Both || stretch == name) {
            anchorMin[axis] = 0;
            anchorMax[axis] = 1;
        }
    }
    fields.Optional("anchorMin", anchorMin);
    fields.Optional("anchorMax", anchorMax);
    fields.Optional("pivot", pivot);

    // The conversion depends on the anchors and the pivot, so these must be read first. An
    // explicit `position` or `size` afterwards replaces what it gave.
    if (Box box; fields.Optional("box", box)) {
        const Vec2 parentSize = SizeOnPage(Object().Parent());
        size = box.Size() - (anchorMax - anchorMin) * parentSize;
        position = Vec2(box.x, parentSize.y - box.End().y) - anchorMin * parentSize + size * pivot;
    }
    fields.Optional("position", position);
    fields.Optional("size", size);
}

} // namespace engine
