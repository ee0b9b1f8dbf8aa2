#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace headless {

/// SDL's software renderer over a piece of memory. It needs no display.
class Offscreen {
public:
    Offscreen(int width, int height);

    SDL_Renderer& Renderer() const { return *renderer; }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
};

} // namespace headless
