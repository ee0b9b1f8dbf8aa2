#include "desktop/SdlRenderDevice.h"

#include "desktop/ImageFiles.h"
#include "desktop/Turn.h"
#include "engine/graphics/Cover.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <stdexcept>

namespace desktop {
namespace {

using namespace engine;

constexpr int JPG_QUALITY = 75;
/// The side of the tiles that a picture with transparent parts is drawn in, in pixels. Smaller tiles leave out more of
/// what is clear, larger ones take fewer calls.
constexpr int TILE = 32;
/// Pictures smaller than this, in pixels, are drawn whole: they are quick to blend anyway.
constexpr int TILED_AREA = 128 * 128;
/// Clear pixels kept around what is seen, so that filtering at its edges blends with clear as it would in the whole.
constexpr int MARGIN = 2;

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

SDL_Rect ToRect(const Patch& patch) {
    return {patch.x, patch.y, patch.width, patch.height};
}

/// Of a bitmap, only the part that has anything to show is held. Its clear pixels all around are left out, and those
/// within it are skipped when it is drawn at its own size: the software renderer would blend each of them.
struct SdlTexture : Texture {
    using Texture::Texture;

    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> handle{nullptr, SDL_DestroyTexture};
    /// Where the held part lies in the whole, in its pixels.
    SDL_Rect kept{};
    /// Within the held part, what is to be drawn at its own size: every pixel that is not clear.
    std::vector<Patch> patches;
};

/// Where `part`, in the pixels of `texture`, lands when the whole is drawn into `box`.
SDL_FRect Landing(const SdlTexture& texture, const SDL_Rect& part, const SDL_Rect& box, int flip) {
    const float across = static_cast<float>(box.w) / texture.size.x;
    const float down = static_cast<float>(box.h) / texture.size.y;
    const int x = (flip & SDL_FLIP_HORIZONTAL) != 0 ? static_cast<int>(texture.size.x) - part.x - part.w : part.x;
    const int y = (flip & SDL_FLIP_VERTICAL) != 0 ? static_cast<int>(texture.size.y) - part.y - part.h : part.y;
    return {box.x + x * across, box.y + y * down, part.w * across, part.h * down};
}

} // namespace

void SdlRenderDevice::Destroy::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer& renderer) : renderer(&renderer) {
    SDL_RendererInfo info;
    keepsFrame = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::shared_ptr<const Texture> SdlRenderDevice::Upload(Bitmap bitmap, bool opaque) {
    auto texture = std::make_shared<SdlTexture>(Vec2(bitmap.width, bitmap.height), opaque);
    texture->kept = {0, 0, bitmap.width, bitmap.height};
    if (!opaque && bitmap.width * bitmap.height >= TILED_AREA) {
        texture->patches = CoverOf(bitmap, TILE);
        const Patch around = Around(texture->patches);
        const int left = std::max(around.x - MARGIN, 0);
        const int top = std::max(around.y - MARGIN, 0);
        texture->kept = {left, top, std::max(std::min(around.x + around.width + MARGIN, bitmap.width) - left, 1),
                         std::max(std::min(around.y + around.height + MARGIN, bitmap.height) - top, 1)};
        for (Patch& patch : texture->patches) {
            patch.x -= left;
            patch.y -= top;
        }
        // Copies first, then blends, so that the blend mode changes once.
        std::stable_partition(texture->patches.begin(), texture->patches.end(),
                              [](const Patch& patch) { return patch.opaque; });
    } else {
        texture->patches = {{0, 0, bitmap.width, bitmap.height, opaque}};
    }

    // Every renderer takes this byte order as it is, and the software one has its fastest blitters for it.
    const Uint32 format = opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    const SDL_Rect& kept = texture->kept;
    // The software renderer's textures are plain surfaces, which a streaming one lets this device read.
    const int access = keepsFrame ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    texture->handle.reset(SDL_CreateTexture(renderer, format, access, kept.w, kept.h));
    Check(texture->handle != nullptr, "make a texture");

    // In memory, those words are blue, green, red and alpha.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    for (int y = kept.y; y < kept.y + kept.h; ++y)
        for (Pixel *pixel = &bitmap.At(kept.x, y), *end = pixel + kept.w; pixel != end; ++pixel)
            std::swap(pixel->r, pixel->b);
    SDL_UpdateTexture(texture->handle.get(), nullptr, &bitmap.At(kept.x, kept.y), Pitch(bitmap));
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    return texture;
}

void SdlRenderDevice::Draw(std::span<const Quad> quads, const Box& changed) {
    for (const Quad& quad : quads) {
        if (keepsFrame && !changed.Touches(quad.Bounds()))
            continue;
        const SDL_Rect clip = ToRect(keepsFrame ? quad.clip.Overlap(changed) : quad.clip);
        SDL_RenderSetClipRect(renderer, &clip);
        DrawQuad(quad, clip);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlRenderDevice::DrawQuad(const Quad& quad, const SDL_Rect& clip) {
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
    SDL_SetTextureColorMod(handle, red, green, blue);
    SDL_SetTextureAlphaMod(handle, alpha);
    const int flip = (quad.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (quad.mirrorY ? SDL_FLIP_VERTICAL : 0);
    const auto flipped = static_cast<SDL_RendererFlip>(flip);

    // A plain colour is a tiny texture stretched, which sampling would soften across its whole edge.
    if (quad.angle != 0 && keepsFrame && quad.texture) {
        Turn(texture, quad, clip);
        return;
    }
    if (quad.angle != 0 || quad.box.Size() != texture.size) {
        // Resampled as a whole, turning about the middle of the whole.
        const bool covers = texture.opaque && alpha == 255 && quad.angle == 0;
        SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_FRect landing = Landing(texture, texture.kept, box, flip);
        const SDL_FPoint middle{box.x + box.w / 2.0F - landing.x, box.y + box.h / 2.0F - landing.y};
        if (quad.angle != 0) {
            SDL_RenderCopyExF(renderer, handle, nullptr, &landing, quad.angle, &middle, flipped);
        } else {
            const SDL_Rect snapped = ToRect(Box{landing.x, landing.y, landing.w, landing.h}.Snapped());
            SDL_RenderCopyEx(renderer, handle, nullptr, &snapped, 0, nullptr, flipped);
        }
        return;
    }
    for (const Patch& patch : texture.patches) {
        const bool covers = patch.opaque && alpha == 255;
        SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect part = ToRect(patch);
        const SDL_Rect whole{part.x + texture.kept.x, part.y + texture.kept.y, part.w, part.h};
        const SDL_FRect landing = Landing(texture, whole, box, flip);
        const SDL_Rect target{static_cast<int>(landing.x), static_cast<int>(landing.y), part.w, part.h};
        SDL_RenderCopyEx(renderer, handle, &part, &target, 0, nullptr, flipped);
    }
}

// The software renderer turns a texture by scaling it into a new surface, turning that into another and blending the
// result, each time. This samples the texture once for each pixel that it can reach, into a surface that is kept.
void SdlRenderDevice::Turn(const Texture& turned, const Quad& quad, const SDL_Rect& clip) {
    const auto& texture = static_cast<const SdlTexture&>(turned);
    // From window pixels to those of the held part: about the middle of the box, back through the angle, then scaled.
    const float radians = glm::radians(quad.angle);
    const Vec2 perPixel = texture.size / quad.box.Size() * Vec2(quad.mirrorX ? -1 : 1, quad.mirrorY ? -1 : 1);
    const Vec2 along = Vec2(std::cos(radians), -std::sin(radians)) * perPixel;
    const Vec2 down = Vec2(std::sin(radians), std::cos(radians)) * perPixel;
    const Vec2 keptCorner(texture.kept.x, texture.kept.y);
    const Vec2 middle = quad.box.Middle();

    // What the held part covers in the window, with a pixel to spare for the filter.
    Box covered;
    for (const Vec2 corner :
         {Vec2(0), Vec2(texture.kept.w, 0), Vec2(0, texture.kept.h), Vec2(texture.kept.w, texture.kept.h)}) {
        const Vec2 fromMiddle = (keptCorner + corner - texture.size / 2.0F) / perPixel;
        const Vec2 turnedCorner = middle + Vec2(std::cos(radians) * fromMiddle.x - std::sin(radians) * fromMiddle.y,
                                                std::sin(radians) * fromMiddle.x + std::cos(radians) * fromMiddle.y);
        covered = covered.Join(Box::Around(turnedCorner, Vec2(2)));
    }
    const Box grown{std::floor(covered.x), std::floor(covered.y), std::ceil(covered.width) + 1,
                    std::ceil(covered.height) + 1};
    SDL_Rect reach = ToRect(quad.Bounds().Overlap(grown));
    if (!SDL_IntersectRect(&reach, &clip, &reach))
        return;
    if (!scratch || scratchSize.x < reach.w || scratchSize.y < reach.h) {
        scratchSize = glm::max(scratchSize, glm::ivec2(reach.w, reach.h));
        scratch.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, scratchSize.x,
                                        scratchSize.y));
        Check(scratch != nullptr, "make a texture");
        SDL_SetTextureBlendMode(scratch.get(), SDL_BLENDMODE_BLEND);
    }

    void* source = nullptr;
    void* target = nullptr;
    int sourcePitch = 0;
    int targetPitch = 0;
    Check(SDL_LockTexture(texture.handle.get(), nullptr, &source, &sourcePitch) == 0, "read a texture");
    Check(SDL_LockTexture(scratch.get(), nullptr, &target, &targetPitch) == 0, "write a texture");
    TurnedPixels pixels{.source = static_cast<const std::uint32_t*>(source),
                        .sourcePitch = sourcePitch / 4,
                        .sourceSize = {texture.kept.w, texture.kept.h},
                        .opaque = texture.opaque,
                        .target = static_cast<std::uint32_t*>(target),
                        .targetPitch = targetPitch / 4,
                        .reach = Box{static_cast<float>(reach.x), static_cast<float>(reach.y),
                                     static_cast<float>(reach.w), static_cast<float>(reach.h)},
                        .tint = quad.color};
    pixels.along = along;
    pixels.down = down;
    pixels.origin = texture.size / 2.0F - keptCorner - middle.x * along - middle.y * down;
    TurnPixels(pixels);
    SDL_UnlockTexture(scratch.get());
    SDL_UnlockTexture(texture.handle.get());

    const SDL_Rect part{0, 0, reach.w, reach.h};
    SDL_RenderCopy(renderer, scratch.get(), &part, &reach);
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
