/*
 * Builds a software renderer over a surface in memory; the surface is declared first, so it
 * outlives the renderer that draws into it.
 */
#include "headless/Offscreen.h"

#include <SDL.h>
#include <stdexcept>
#include <string>

namespace headless {

Offscreen::Offscreen(int width, int height)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888), SDL_FreeSurface),
      renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr, SDL_DestroyRenderer) {
    if (!renderer)
        throw std::runtime_error(std::string("cannot make a screen of that size: ") + SDL_GetError());
}

} // namespace headless
