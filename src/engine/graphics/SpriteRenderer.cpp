/*
 * Paints a sprite in its colour and, while enabled, lists itself among the world's visuals.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Roster.h"
#include "engine/ui/Canvas.h"

namespace engine {

void SpriteRenderer::Load(Fields& fields) {
    Tinted::Load(fields);
    fields.Optional("sprite", sprite);
}

void SpriteRenderer::Paint(Painter& painter) {
    if (sprite)
        painter.AsDrawn(sprite, color);
}

void SpriteRenderer::OnEnable() {
    // Canvases paint the visuals below them, so joining here too would draw this one twice.
    if (!Canvas::Above(Object()))
        Roster<Visual>::Join(*this);
}

void SpriteRenderer::OnDisable() {
    Roster<Visual>::Leave(*this);
}

} // namespace engine
