#pragma once

#include "engine/graphics/Visual.h"

namespace engine {

/// A visual with a colour, which is what fades and colour tweens work on.
class Tinted : public Visual {
public:
    Color color = WHITE;

    void Load(Fields& fields) override;
};

} // namespace engine
