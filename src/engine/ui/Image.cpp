/*
 * Paints a sprite or a plain colour into the rectangle of the current placement. A look put there
 * by another component, such as a pressed control, takes precedence over the image's own sprite.
 */
#include "engine/ui/Image.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Painter.h"

#include <algorithm>

namespace engine {

void Image::Load(Fields& fields) {
    Tinted::Load(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("keepAspect", keepAspect);
    fields.Optional("takesPresses", takesPresses);
}

void Image::Paint(Painter& painter) {
    const Sprite shown = painter.placement.look ? painter.placement.look : sprite;
    Box box = painter.placement.box;
    if (!shown) {
        painter.Fill(box, color);
        return;
    }
    if (keepAspect) {
        const Vec2 natural = shown.Bounds().Size();
        // The smaller ratio makes both sides fit: a sprite of 200 by 100 in a box of 100 by 100
        // becomes 100 by 50.
        box = Box::Around(box.Middle(), natural * std::min(box.width / natural.x, box.height / natural.y));
    }
    painter.Stretched(shown, box, color);
}

} // namespace engine
