#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Placement.h"

#include <limits>

namespace engine {

/// The colour of whatever nothing is drawn on.
inline constexpr Color INK{23 / 255.0F, 26 / 255.0F, 69 / 255.0F, 1};

/// How one page of the world lies in the window.
struct Projection {
    Vec2 middle{0};       ///< The world point in the middle of the page.
    Vec2 origin{0};       ///< Where that point is in the window.
    float pixelScale = 1; ///< Window pixels per page pixel.
    Box page;             ///< What is shown of the page, in the window.

    /// The page around `middle`, centred in `viewport` and `halfHeight` world units from there to the viewport's top.
    /// A `halfHeight` of 0 makes the page as large as fits.
    static Projection Into(const Box& viewport, Vec2 middle = {0, 0}, float halfHeight = 0);

    Placement Place(const Pose& worldPose) const;
    /// A quick test that rules out most of what is parked: nothing reaches further from its origin than a page is tall.
    bool MayShow(const Pose& worldPose) const;
};

/// Shows the page of the world that lies around its object; what is parked beyond that page is neither drawn nor hit.
/// A thing is drawn once, by the first enabled camera whose depth range holds it, the main one being first. A scene
/// without cameras is shown as if it had a plain one at the origin.
class Camera : public Component {
public:
    /// Presses are cast through the main camera, at every depth.
    bool main = false;
    /// Half the viewport's height in world units. At 0 the page is as large as fits.
    float orthographicSize = 0;
    /// In fractions of the screen, from its bottom left. The main camera leaves the rest of the screen black.
    Box viewport{0, 0, 1, 1};
    /// The range of world z that it draws.
    float nearest = std::numeric_limits<float>::lowest();
    float farthest = std::numeric_limits<float>::max();
    Color background = INK;

    /// The enabled camera marked as main, else the first enabled one, else null.
    static Camera* FindMain();
    /// The same, but raises if there is none.
    static Camera& Main();
    /// That of the main camera, or the plain one.
    static Projection MainProjection();

    /// The viewport in window pixels.
    Box WindowViewport() const;
    Projection Project() const;
    /// Between screen pixels and the world. The z of a screen point is its distance from the camera.
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;

    void Load(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
