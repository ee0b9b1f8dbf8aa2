/*
 * Maps the world to window pixels and back. A camera's fractional viewport becomes a window box,
 * Projection::Into lays a page in it, and the resulting Projection places poses and rules out far
 * ones. Enabled cameras stand in a shared Roster from which FindMain picks. The projection is
 * worked out anew on each call, so a moved object counts at once.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Roster.h"
#include "engine/graphics/Screen.h"

#include <glm/common.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// Page pixels per world unit, with y turned over.
constexpr Vec2 UNIT(PIXELS_PER_UNIT, -PIXELS_PER_UNIT);

} // namespace

Projection Projection::Into(const Box& viewport, Vec2 middle, float halfHeight) {
    const float scale = halfHeight > 0 ? viewport.height / (2 * halfHeight * PIXELS_PER_UNIT)
                                       : std::min(viewport.width / PAGE_WIDTH, viewport.height / PAGE_HEIGHT);
    const Vec2 size = Vec2(PAGE_WIDTH, PAGE_HEIGHT) * scale;
    // With the page's corner on a whole pixel, all the layers of a picture round their edges alike.
    const Vec2 corner = Snap(viewport.Middle() - size / 2.0F);
    // The origin follows the rounded corner, not the viewport's exact middle: with a viewport 1001
    // pixels wide at x 0 and a page 800 wide, the corner 100.5 becomes 101 and the origin's x 501.
    // The overlap matters when `halfHeight` makes the page larger than the viewport.
    return {middle, corner + size / 2.0F, scale, Box::At(corner, size).Snapped().Overlap(viewport)};
}

Placement Projection::Place(const Pose& worldPose) const {
    const Vec2 position = origin + (Vec2(worldPose.position) - middle) * UNIT * pixelScale;
    // Turning y over reverses the sense of rotation, hence the negated angle.
    const Pose pose{Vec3(position, 0), -worldPose.angle, worldPose.scale * pixelScale};
    return {.pose = pose, .pixelScale = pixelScale, .clip = page};
}

bool Projection::MayShow(const Pose& worldPose) const {
    const Vec2 distance = glm::abs((Vec2(worldPose.position) - middle) * UNIT);
    // A scale below 1 does not shorten the reach, so the test errs towards showing.
    const float reach = PAGE_HEIGHT * std::max({1.0F, std::abs(worldPose.scale.x), std::abs(worldPose.scale.y)});
    return distance.x < PAGE_WIDTH / 2 + reach && distance.y < PAGE_HEIGHT / 2 + reach;
}

Camera* Camera::FindMain() {
    const std::vector<Camera*>& cameras = Roster<Camera>::All();
    if (const auto marked = std::ranges::find(cameras, true, &Camera::main); marked != cameras.end())
        return *marked;
    return cameras.empty() ? nullptr : cameras.front();
}

Camera& Camera::Main() {
    if (Camera* camera = FindMain())
        return *camera;
    throw std::runtime_error("the scene has no enabled camera");
}

Projection Camera::MainProjection() {
    const Camera* camera = FindMain();
    return camera ? camera->Project() : Projection::Into(Screen::Get().Bounds());
}

Box Camera::WindowViewport() const {
    const Vec2 screen = Screen::Get().Size();
    // The viewport counts from the bottom, the window from the top: the lower half, {0, 0, 1,
    // 0.5}, gets y = 1 - 0.5 and so begins halfway down.
    return Box::At(Vec2(viewport.x, 1 - viewport.End().y) * screen, viewport.Size() * screen).Snapped();
}

Projection Camera::Project() const {
    return Projection::Into(WindowViewport(), Object().WorldPosition(), orthographicSize);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Projection view = Project();
    // Undoes Place in reverse order: origin, pixel scale, then UNIT, which also turns y back.
    const Vec2 offset = (Screen::Get().Flip(point) - view.origin) / view.pixelScale / UNIT;
    return Object().WorldPosition() + Vec3(offset, point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return {Screen::Get().Flip(Project().Place({point}).pose.position), point.z - Object().WorldPosition().z};
}

void Camera::Load(Fields& fields) {
    fields.Optional("main", main);
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("viewport", viewport);
    fields.Optional("nearest", nearest);
    fields.Optional("farthest", farthest);
    fields.Optional("background", background);
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

} // namespace engine
