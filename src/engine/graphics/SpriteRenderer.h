#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Tinted.h"

namespace engine {

/// Draws a sprite around its object's origin, just as it stood around its pivot on the page.
class SpriteRenderer : public Tinted {
public:
    Sprite sprite;

    void Load(Fields& fields) override;
    void Paint(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
