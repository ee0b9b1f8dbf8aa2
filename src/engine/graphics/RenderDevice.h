#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Box.h"

#include <memory>
#include <span>
#include <string>

namespace engine {

/// A bitmap that a render device holds ready for drawing. It must not outlive the device.
class Texture {
public:
    Texture(Vec2 size, bool opaque) : size(size), opaque(opaque) {}
    virtual ~Texture() = default;

    const Vec2 size;
    const bool opaque;
};

/// The one thing that a device draws: a tinted texture, or a plain colour. Measured in window pixels.
struct Quad {
    std::shared_ptr<const Texture> texture;
    Box box;
    Box clip;
    Pixel color;
    float angle = 0; ///< Degrees, clockwise about the middle of the box.
    bool mirrorX = false;
    bool mirrorY = false;

    /// Holds every pixel that it can change.
    Box Bounds() const;
    bool operator==(const Quad&) const = default;
};

enum class ImageFormat { Png, Jpg };

/// What the engine needs of the machine to show pictures.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// `opaque` promises that every pixel has full alpha. The bitmap is the device's to rearrange, so that a large
    /// picture never lies in memory three times over.
    virtual std::shared_ptr<const Texture> Upload(Bitmap bitmap, bool opaque) = 0;

    /// Draws a frame, back to front. Outside `changed` it equals the frame before, which a device may make use of.
    virtual void Draw(std::span<const Quad> quads, const Box& changed) = 0;
    /// Shows the frame just drawn.
    virtual void Present() = 0;
    /// The frame just drawn, before it is presented.
    virtual Bitmap Read() = 0;

    /// The bytes of an image file.
    virtual std::string Encode(const Bitmap& bitmap, ImageFormat format) = 0;
};

} // namespace engine
