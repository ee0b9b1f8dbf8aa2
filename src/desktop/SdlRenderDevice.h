#pragma once

#include "engine/graphics/RenderDevice.h"

#include <glm/vec2.hpp>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace desktop {

/// Draws through an SDL renderer, which may be a window's or the software one over a plain surface. The renderer must
/// outlive the device and all of its textures.
class SdlRenderDevice : public engine::RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer& renderer);

    std::shared_ptr<const engine::Texture> Upload(engine::Bitmap bitmap, bool opaque) override;
    void Draw(std::span<const engine::Quad> quads, const engine::Box& changed) override;
    void Present() override;
    engine::Bitmap Read() override;
    std::string Encode(const engine::Bitmap& bitmap, engine::ImageFormat format) override;

private:
    void DrawQuad(const engine::Quad& quad, const SDL_Rect& clip);
    void Turn(const engine::Texture& texture, const engine::Quad& quad, const SDL_Rect& clip);

    SDL_Renderer* renderer;
    /// The software renderer keeps its frame, so only what has changed needs drawing.
    bool keepsFrame = false;
    std::shared_ptr<const engine::Texture> white;
    /// Where turned textures are drawn before they are blended, as large as the largest so far.
    struct Destroy {
        void operator()(SDL_Texture* texture) const;
    };
    std::unique_ptr<SDL_Texture, Destroy> scratch;
    glm::ivec2 scratchSize{0};
};

} // namespace desktop
