#include "desktop/SdlRenderDevice.h"

#include "desktop/ImageFiles.h"

#include <SDL.h>

#include <stdexcept>

namespace desktop {
namespace {

using namespace engine;

constexpr int JPG_QUALITY = 75;

void Check(bool succeeded, const char* what) {
    if (!succeeded)
        throw std::runtime_error(std::string("cannot ") + what + ": " + SDL_GetError());
}

int Pitch(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Pixel));
}

SDL_Rect ToRect(const Box& box) {
    return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
            static_cast<int>(box.height)};
}

struct SdlTexture : Texture {
    using Texture::Texture;

    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> handle{nullptr, SDL_DestroyTexture};
};

} // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer& renderer) : renderer(&renderer) {
    SDL_RendererInfo info;
    keepsFrame = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::shared_ptr<const Texture> SdlRenderDevice::Upload(Bitmap bitmap, bool opaque) {
    // Every renderer takes this byte order as it is, and the software one has its fastest blitters for it.
    const Uint32 format = opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    auto texture = std::make_shared<SdlTexture>(Vec2(bitmap.width, bitmap.height), opaque);
    texture->handle.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    Check(texture->handle != nullptr, "make a texture");

    // In memory, those words are blue, green, red and alpha.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    for (Pixel& pixel : bitmap.pixels)
        std::swap(pixel.r, pixel.b);
    SDL_UpdateTexture(texture->handle.get(), nullptr, bitmap.pixels.data(), Pitch(bitmap));
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    return texture;
}

void SdlRenderDevice::Draw(std::span<const Quad> quads, const Box& changed) {
    for (const Quad& quad : quads) {
        if (keepsFrame && !changed.Touches(quad.Bounds()))
            continue;
        const SDL_Rect clip = ToRect(keepsFrame ? quad.clip.Overlap(changed) : quad.clip);
        SDL_RenderSetClipRect(renderer, &clip);
        DrawQuad(quad);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlRenderDevice::DrawQuad(const Quad& quad) {
    const SDL_Rect box = ToRect(quad.box);
    const auto [red, green, blue, alpha] = quad.color;
    if (!quad.texture && quad.angle == 0) {
        SDL_SetRenderDrawBlendMode(renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, red, green, blue, alpha);
        SDL_RenderFillRect(renderer, &box);
        return;
    }
    if (!quad.texture && !white)
        white = Upload(Bitmap(2, 2, ToPixel(WHITE)), false);

    const auto& texture = static_cast<const SdlTexture&>(quad.texture ? *quad.texture : *white);
    SDL_Texture* handle = texture.handle.get();
    const bool covers = texture.opaque && alpha == 255 && quad.angle == 0;
    SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(handle, red, green, blue);
    SDL_SetTextureAlphaMod(handle, alpha);
    const int flip = (quad.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (quad.mirrorY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer, handle, nullptr, &box, quad.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderDevice::Present() {
    SDL_RenderPresent(renderer);
}

Bitmap SdlRenderDevice::Read() {
    int width = 0;
    int height = 0;
    Check(SDL_GetRendererOutputSize(renderer, &width, &height) == 0, "measure the screen");
    Bitmap bitmap(width, height);
    Check(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), Pitch(bitmap)) == 0,
          "read the screen");
    for (Pixel& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

std::string SdlRenderDevice::Encode(const Bitmap& bitmap, ImageFormat format) {
    // The surface only wraps the pixels, and is only read.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           Pitch(bitmap), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    Check(surface != nullptr, "encode an image");

    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    const ImageFiles& files = ImageFiles::Get();
    const int result = format == ImageFormat::Jpg ? files.saveJpg(surface.get(), &sink, 0, JPG_QUALITY)
                                                  : files.savePng(surface.get(), &sink, 0);
    Check(result == 0, "encode an image");
    return bytes;
}

} // namespace desktop
