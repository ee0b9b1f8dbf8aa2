#pragma once

#include "desktop/SdlFont.h"
#include "desktop/SdlRenderDevice.h"
#include "engine/Application.h"
#include "engine/platform/Host.h"

namespace desktop {

/// An application that draws through an SDL renderer, be it a window's or one that nobody sees.
struct SdlApplication {
    SdlApplication(engine::Scenes scenes, SDL_Renderer& renderer, int width, int height)
        : font(engine::Host::Get().info.contentPath / "fonts" / "KleeOne-SemiBold.ttf"), device(renderer),
          application(std::move(scenes), device, width, height) {}

    SdlFont font;
    SdlRenderDevice device;
    engine::Application application;
};

} // namespace desktop
