/*
 * Turns one part of a picture into a renderer and, where it has a tap area, a collider measured in
 * world units.
 */
#include "engine/scene/DrawnComponents.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Collider.h"

namespace engine {

void AddDrawnComponents(SceneObject& object, const Picture& picture, const PictureObject& drawn) {
    auto& renderer = object.Add<SpriteRenderer>();
    if (drawn.sprite >= 0)
        renderer.sprite = Sprite(&picture.sprites[drawn.sprite]);
    if (drawn.transparent)
        renderer.color.a = 0;
    // Unlike a transparent part, an unseen one has its renderer disabled.
    renderer.SetEnabled(!drawn.unseen);

    if (drawn.tap) {
        const Vec2 corner(drawn.tap->x, drawn.tap->y), size(drawn.tap->width, drawn.tap->height);
        auto& collider = object.Add<Collider>();
        // Relative to the pivot: a corner (10, 20) with size (40, 60) has its middle at page point
        // (30, 50), from which the converted pivot is taken.
        collider.center = PageToWorld(corner + size / 2.F) - PageToWorld({drawn.pivot.x, drawn.pivot.y});
        collider.size = size / PIXELS_PER_UNIT;
        collider.SetEnabled(!drawn.untappable);
    }
}

} // namespace engine
