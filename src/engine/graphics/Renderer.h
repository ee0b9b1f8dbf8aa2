#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Service.h"
#include "engine/graphics/RenderDevice.h"

#include <filesystem>

namespace engine {

/// Turns the scene into frames: the world, then the canvases, then the overlay. It does no work at all between calls,
/// so a program that never draws pays nothing. It needs a Screen, and a Font if there is text.
class Renderer : public Service<Renderer> {
public:
    explicit Renderer(RenderDevice& device);
    ~Renderer();

    /// Draws and presents a frame if it would differ from the last one, and answers whether it did. While a picture
    /// that the frame needs is still being decoded the last frame stays, so nothing is ever seen half loaded.
    bool Draw();
    /// Makes the next Draw draw everything: the window has lost its contents.
    void Invalidate();
    /// Whether pictures are on their way, so that Draw has more to do even if the scene stands still.
    bool IsLoading() const;
    /// Whether the last Draw left the frame before it on the screen, for want of a picture.
    bool IsHeldBack() const;

    /// Asks for the pictures of `object` and of all below it, active or not, to be decoded ahead of need.
    void Prefetch(SceneObject& object);
    /// The memory that decoded pictures take.
    std::size_t PictureBytes() const;

    /// The screen as it is now, whatever has to be decoded for it.
    Bitmap Capture();
    /// Writes a JPG if the name ends in ".jpg", else a PNG. Raises if it cannot.
    void Save(const Bitmap& bitmap, const std::filesystem::path& file);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
