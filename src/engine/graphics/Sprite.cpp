/*
 * Looks sprites up by address and answers for their name and bounds, with empty results for no
 * sprite.
 */
#include "engine/graphics/Sprite.h"

#include "engine/assets/Picture.h"
#include "engine/core/Fields.h"

namespace engine {

Sprite Sprite::Find(std::string_view address) {
    return Sprite(Picture::FindSprite(address));
}

std::string_view Sprite::Name() const {
    // Without a "#", find gives npos, and adding 1 wraps to 0, so the whole address is the name.
    return source ? std::string_view(source->address).substr(source->address.find('#') + 1) : std::string_view();
}

Box Sprite::Bounds() const {
    if (!source)
        return {};
    const PageRect& box = source->box;
    // A box at x 100 with its pivot at 140 starts at -40.
    return Box::At(Vec2(box.x, box.y) - Vec2(source->pivot.x, source->pivot.y), {box.width, box.height});
}

void Decode(const Field& field, Sprite& out) {
    const std::string& address = field.Text();
    out = address.empty() ? Sprite() : Sprite::Find(address);
    if (!out && !address.empty())
        field.value.Fail("there is no sprite " + address);
}

} // namespace engine
