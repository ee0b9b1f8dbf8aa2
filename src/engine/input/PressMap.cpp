/*
 * Collects the screen's press areas once, at construction, and answers queries from that list.
 * Colliders go in sorted by depth, the UI follows, and a final reversal brings the front to the
 * start. At takes the first match in each layer, while PixelReaching looks for a pixel that no
 * earlier area covers.
 */
#include "engine/input/PressMap.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DepthKey.h"
#include "engine/graphics/Roster.h"
#include "engine/graphics/Visual.h"
#include "engine/input/Collider.h"
#include "engine/ui/Canvas.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

bool PressMap::Area::Contains(Vec2 pixel) const {
    // The clip is tested in window pixels but the box in the object's own frame, so a turned area
    // is hit by its true shape.
    return placement.clip.Contains(pixel) && placement.box.Contains(placement.ToLocal(pixel));
}

PressMap::PressMap() {
    AddColliders();
    // The order matters: once reversed, the UI stands before the flat colliders, and those before
    // the rest.
    AddUi();
    std::ranges::reverse(areas);
}

void PressMap::AddUi() {
    Canvas::VisitAll(Canvas::Purpose::Presses, [this](Visual& visual, const Placement& placement) {
        const Area area{&visual.Object(), Layer::Ui, placement};
        // Compares with the last entry alone, so neighbouring visuals of one object share the
        // first one's area.
        const bool listed = !areas.empty() && areas.back().object == area.object;
        if (visual.TakesPresses() && !listed && !area.Bounds().IsEmpty())
            areas.push_back(area);
    });
}

void PressMap::AddColliders() {
    using Order = std::pair<bool, DepthKey>;
    const Projection projection = Camera::MainProjection();
    std::vector<std::pair<Order, Area>> found;
    for (const Collider* collider : Roster<Collider>::All()) {
        if (collider->trigger && !Collider::hitTriggers)
            continue;
        const Pose pose = collider->Object().WorldPose();
        Area area{&collider->Object(), Layer::World, projection.Place(pose)};
        // Local pixels run downwards, so the center's y changes sign: (1, 2) in units becomes (1,
        // -2) times PIXELS_PER_UNIT.
        area.placement.box =
            Box::Around(collider->center * Vec2(PIXELS_PER_UNIT, -PIXELS_PER_UNIT), collider->size * PIXELS_PER_UNIT);
        if (area.Bounds().IsEmpty())
            continue;
        if (dynamic_cast<const FlatCollider*>(collider))
            area.layer = Layer::Flat;
        // False sorts before true, which puts flat colliders after the others whatever their
        // depth.
        found.emplace_back(Order(area.layer == Layer::Flat, {*area.object, pose.position.z}), area);
    }
    std::ranges::sort(found, std::less(), &std::pair<Order, Area>::first);
    for (const auto& [order, area] : found)
        areas.push_back(area);
}

PointerHit PressMap::At(Vec2 pixel) const {
    const auto frontmost = [&](Layer layer) -> SceneObject* {
        for (const Area& area : areas)
            if (area.layer == layer && area.Contains(pixel))
                return area.object;
        return nullptr;
    };
    return {frontmost(Layer::Ui), frontmost(Layer::Flat), frontmost(Layer::World)};
}

std::optional<Vec2> PressMap::PixelReaching(const Area& area) const {
    const Box bounds = area.Bounds();
    // Only what lies in front and overlaps can be in the way, and the free parts begin at the edges of just those.
    std::vector<const Area*> covers;
    std::vector<float> columns{bounds.x, bounds.End().x};
    std::vector<float> rows{bounds.y, bounds.End().y};
    for (const Area& other : areas) {
        // What follows the area in the list lies behind it and cannot cover it.
        if (other.object == area.object)
            break;
        const Box overlap = other.Bounds().Overlap(bounds);
        if (overlap.IsEmpty())
            continue;
        // A turned area fills just part of its bounds, so it gets the exact test instead.
        if (other.placement.pose.angle == 0 && other.Bounds().Contains(bounds))
            return std::nullopt;
        covers.push_back(&other);
        columns.insert(columns.end(), {overlap.x, overlap.End().x});
        rows.insert(rows.end(), {overlap.y, overlap.End().y});
    }
    const auto reaches = [&](Vec2 pixel) {
        return area.Contains(pixel) &&
               std::ranges::none_of(covers, [&](const Area* cover) { return cover->Contains(pixel); });
    };
    if (const Vec2 middle = glm::floor(bounds.Middle()); reaches(middle))
        return middle;

    // The edges cut the area into cells. If it spans 0 to 100 both ways and a cover takes x from
    // 40 to 100, the middle (50, 50) is blocked, but the cell from 0 to 40 gives (20, 50).
    std::ranges::sort(columns);
    std::ranges::sort(rows);
    std::optional<Vec2> best;
    float bestRoom = 0;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        for (std::size_t column = 1; column < columns.size(); ++column) {
            const Vec2 corner(columns[column - 1], rows[row - 1]);
            const Box cell = Box::At(corner, Vec2(columns[column], rows[row]) - corner);
            const Vec2 pixel = glm::floor(cell.Middle());
            // Repeated edges make cells without room, which fail here because bestRoom starts at
            // 0.
            if (const float room = std::min(cell.width, cell.height); room > bestRoom && reaches(pixel)) {
                best = pixel;
                bestRoom = room;
            }
        }
    }
    return best;
}

} // namespace engine
