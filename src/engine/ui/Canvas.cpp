/*
 * Computes where UI objects lie by nesting placements from the outermost canvas downwards.
 * VisitAll walks the trees of the canvases that joined the roster in OnEnable and hands each
 * visual its placement. Locate climbs from one object to the top instead and applies the same
 * layout, but neither Dress nor the checks for visibility, so a pressed look does not move what it
 * reports.
 */
#include "engine/ui/Canvas.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DepthKey.h"
#include "engine/graphics/Roster.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Visual.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace engine {
namespace {

Placement WholeScreen() {
    const Box screen = Screen::Get().Bounds();
    const Projection projection = Projection::Into(screen);
    Placement placement = projection.Place({});
    // The box covers the screen in page pixels, seen from the page's origin: an origin of (100, 0)
    // at a scale of 0.5 starts it at x = -200.
    placement.box = Box::At(-projection.origin / projection.pixelScale, screen.Size() / projection.pixelScale);
    placement.clip = screen;
    return placement;
}

Placement PlaceChild(const SceneObject& child, Placement placement) {
    Vec2 origin = Vec2(child.position.x, -child.position.y);
    if (const Rect* rect = child.Find<Rect>()) {
        const Box box = rect->Within(placement.box.Size());
        const Vec2 pivot = box.Size() * Vec2(rect->pivot.x, 1 - rect->pivot.y);
        origin += placement.box.Corner() + box.Corner() + pivot;
        // The local origin moves to the pivot, so that the pose turns and scales about it. A box
        // of 200 by 100 with the pivot (0.5, 1) now starts at (-100, 0).
        placement.box = Box::At(-pivot, box.Size());
    } else {
        origin *= PIXELS_PER_UNIT;
    }
    placement.pose = placement.pose.Nest({Vec3(origin, 0), -child.rotation.z, child.scale});
    // A look belongs to the object that was dressed with it; its children must not inherit the
    // sprite.
    placement.look = {};
    return placement;
}

template <class Action>
void ForEachVisual(const SceneObject& object, Action&& action) {
    for (const auto& component : object.Components())
        if (auto* visual = dynamic_cast<Visual*>(component.get()); visual && visual->IsEnabled())
            action(*visual);
}

void Walk(const SceneObject& object, Placement placement, Canvas::Purpose purpose, const Canvas::Visitor& visitor) {
    const bool drawing = purpose == Canvas::Purpose::Drawing;
    // All visuals of the object change the placement before one of them is visited, so a group or
    // control also affects components listed ahead of it.
    ForEachVisual(object, [&](const Visual& visual) {
        visual.Adjust(placement);
        if (drawing)
            visual.Dress(placement);
    });
    // This leaves out the whole subtree, since children start from this placement.
    if (drawing ? placement.tint.a <= 0 : !placement.takesPresses)
        return;
    ForEachVisual(object, [&](Visual& visual) { visitor(visual, placement); });
    for (const auto& child : object.Children())
        if (child->IsActive())
            Walk(*child, PlaceChild(*child, placement), purpose, visitor);
}

Placement LocateUnder(const SceneObject* top, const SceneObject& object) {
    const bool isTop = &object == top || !object.Parent();
    Placement placement = isTop ? WholeScreen() : PlaceChild(object, LocateUnder(top, *object.Parent()));
    ForEachVisual(object, [&](const Visual& visual) { visual.Adjust(placement); });
    return placement;
}

} // namespace

const Canvas* Canvas::Above(const SceneObject& object) {
    // Asking the parents first makes the outermost canvas win.
    const Canvas* outer = object.Parent() ? Above(*object.Parent()) : nullptr;
    return outer ? outer : object.Find<Canvas>();
}

Placement Canvas::Locate(const SceneObject& object) {
    const Canvas* canvas = Above(object);
    return LocateUnder(canvas ? &canvas->Object() : nullptr, object);
}

void Canvas::VisitAll(Purpose purpose, const Visitor& visitor) {
    std::vector<Canvas*> canvases = Roster<Canvas>::All();
    std::ranges::sort(canvases, std::less(),
                      [](const Canvas* canvas) { return DepthKey(canvas->Object(), canvas->Object().position.z); });
    for (const Canvas* canvas : canvases)
        Walk(canvas->Object(), WholeScreen(), purpose, visitor);
}

void Canvas::OnEnable() {
    // A nested canvas stays out of the roster, or its subtree would be visited twice.
    if (Above(Object()) == this)
        Roster<Canvas>::Join(*this);
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(*this);
}

} // namespace engine
