#pragma once

#include "engine/graphics/Box.h"

#include <string_view>

namespace engine {

struct PictureSprite;

/// Names one baked image, or none. As cheap as a pointer: the pixels are the renderer's business.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const PictureSprite* source) : source(source) {}

    /// The sprite at an address such as "town/sc00#Sc00_Board"; empty if there is none.
    static Sprite Find(std::string_view address);

    explicit operator bool() const { return source != nullptr; }
    const PictureSprite* Source() const { return source; }

    /// What follows the "#" of its address; empty for no sprite.
    std::string_view Name() const;
    /// Where it lies around its pivot, in page pixels with y down.
    Box Bounds() const;

    bool operator==(const Sprite&) const = default;

private:
    const PictureSprite* source = nullptr;
};

/// By address; an empty text is no sprite.
void Decode(const Field& field, Sprite& out);

} // namespace engine
