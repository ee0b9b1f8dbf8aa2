#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The area in which a press reaches an object of the world, whether or not anything is drawn there. Only the nearest
/// collider is hit: the one with the smallest z and, among equals, the last in the tree.
class Collider : public Component {
public:
    /// In local world units. It covers a whole page unless told otherwise.
    Vec2 center{0};
    Vec2 size = Vec2(PAGE_WIDTH, PAGE_HEIGHT) / PIXELS_PER_UNIT;
    /// A trigger is hit only while `hitTriggers` is on.
    bool trigger = false;

    static inline bool hitTriggers = false;

    /// Also reads `box: [x, y, width, height]`, in page pixels for an object in the middle of the page.
    void Load(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A collider without depth: it lies behind the UI and in front of every other collider.
class FlatCollider : public Collider {};

} // namespace engine
