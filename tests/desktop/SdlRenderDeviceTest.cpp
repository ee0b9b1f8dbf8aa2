/*
 * Holds the device's drawing against SDL's own, pixel by pixel, and checks the turning of pixels
 * by exact values. Each drawing case has two software targets with the same stripes: the device
 * draws into one, DrawPlainly into the other, and the largest difference in a colour channel must
 * stay within the case's tolerance. The turning test needs no renderer, as it works on small
 * arrays of packed colours.
 */
#include "desktop/SdlRenderDevice.h"
#include "desktop/Turn.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace desktop {
namespace {

using namespace engine;

constexpr int SIDE = 200;

/// A software renderer over a surface of its own, which starts out striped so that blending shows.
struct Target {
    Target() {
        for (int stripe = 0; stripe < SIDE; stripe += 10) {
            const SDL_Rect rect{0, stripe, SIDE, 10};
            SDL_FillRect(surface.get(), &rect, SDL_MapRGB(surface->format, stripe, 255 - stripe, 90));
        }
    }

    // The pixels are asked for in the byte order red, green, blue, alpha, whatever format the
    // surface has, and the rows follow each other without gaps, four bytes to a pixel.
    Bitmap Read() const {
        Bitmap bitmap(SIDE, SIDE);
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), SIDE * 4);
        return bitmap;
    }

    // The renderer draws into this surface, so the surface is declared first and thereby destroyed
    // last.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_XRGB8888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                           SDL_DestroyRenderer};
};

/// Clear all around and in a hole, opaque in a block, and fading in a band: every kind of tile.
Bitmap Picture() {
    Bitmap bitmap(160, 140);
    for (int y = 20; y < 130; ++y)
        for (int x = 10; x < 150; ++x) {
            // The hole covers 40 by 40 pixels and reaches from the opaque rows, above 60, into the
            // fading ones. There alpha runs from 140 in row 60 down to 2 in row 129.
            const bool hole = x >= 70 && x < 110 && y >= 50 && y < 90;
            const auto alpha = static_cast<std::uint8_t>(y < 60 ? 255 : std::min(255, 2 * (130 - y)));
            if (!hole)
                bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 23), 200, alpha};
        }
    // One faint pixel in the clear margin, which would be lost if the tile around it were taken
    // for clear.
    bitmap.At(3, 3) = {255, 255, 255, 40};
    return bitmap;
}

/// The same quad drawn by SDL alone, from the whole picture.
void DrawPlainly(SDL_Renderer* renderer, Bitmap picture, const Quad& quad) {
    // In the byte order that the device uses, as the software renderer rounds differently for each.
    for (Pixel& pixel : picture.pixels)
        std::swap(pixel.r, pixel.b);
    // ARGB8888 describes a packed number, whose bytes lie in memory as blue, green, red, alpha on
    // a little-endian machine; hence the swap above. The picture was passed by value, so the
    // caller's copy keeps its order.
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height),
        SDL_DestroyTexture);
    SDL_UpdateTexture(texture.get(), nullptr, picture.pixels.data(), picture.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(texture.get(), quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(texture.get(), quad.color.a);
    const SDL_Rect box{static_cast<int>(quad.box.x), static_cast<int>(quad.box.y), static_cast<int>(quad.box.width),
                       static_cast<int>(quad.box.height)};
    const int flip = (quad.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (quad.mirrorY ? SDL_FLIP_VERTICAL : 0);
    // The angle is in degrees, and a null centre turns the picture about the middle of its box.
    SDL_RenderCopyEx(renderer, texture.get(), nullptr, &box, quad.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Alpha is left out, as the targets' surfaces have none. The right bitmap must be at least as
// large as the left, whose size sets the loop.
int LargestDifference(const Bitmap& left, const Bitmap& right) {
    int most = 0;
    for (std::size_t at = 0; at < left.pixels.size(); ++at)
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
            most = std::max(most, std::abs(left.pixels[at].*channel - right.pixels[at].*channel));
    return most;
}

TEST(SdlRenderDeviceTest, APictureWithClearPartsLooksAsIfDrawnWhole) {
    struct Case {
        const char* what;
        Quad quad;
        int tolerance;
    };
    const Box box{17, 31, 160, 140};
    // The boxes of the quarter turns have their middle at (100, 100), so the turned picture covers
    // 30 to 170 across and 20 to 180 down: whole pixels, and inside the target.
    const Case cases[] = {
        {"as it is", {.box = box, .color = {255, 255, 255, 255}}, 0},
        {"tinted and faded", {.box = box, .color = {200, 120, 255, 150}}, 0},
        {"mirrored both ways", {.box = box, .color = {255, 255, 255, 255}, .mirrorX = true, .mirrorY = true}, 0},
        {"stretched", {.box = {5, 9, 190, 180}, .color = {255, 255, 255, 255}}, 0},
        // SDL turns a quarter without filtering, and so does sampling at the middles of pixels; only the rounding of
        // the blend differs.
        {"a quarter turn", {.box = {20, 30, 160, 140}, .color = {255, 255, 255, 200}, .angle = 90}, 6},
        {"a quarter turn back, mirrored",
         {.box = {20, 30, 160, 140}, .color = {255, 255, 255, 255}, .angle = 270, .mirrorX = true},
         6},
    };
    for (const Case& each : cases) {
        // Both targets are made afresh for each case, because blending over an earlier drawing
        // would change the result.
        Target mine;
        Target plain;
        SdlRenderDevice device(*mine.renderer);
        Quad quad = each.quad;
        quad.clip = {0, 0, SIDE, SIDE};
        quad.texture = device.Upload(Picture(), false);
        device.Draw(std::span(&quad, 1), quad.clip);
        DrawPlainly(plain.renderer.get(), Picture(), quad);
        EXPECT_LE(LargestDifference(mine.Read(), plain.Read()), each.tolerance) << each.what;
    }
}

// The source is two by two, A and B above C and D. A target pixel (x, y) samples the point origin
// + along * (x + 0.5) + down * (y + 0.5). For the mirrored case the first pixel samples x = 2 -
// 0.5 = 1.5, the middle of B. The halfway case samples x = 1, between A and B, so red becomes the
// mean of 0x10 and 0x40, 0x28; its next pixel lies on the right edge and mixes B half and half
// with clear.
TEST(TurnTest, SamplesTheMiddleOfEachPixelAndIsClearBeyondTheEdges) {
    constexpr std::uint32_t A = 0xFF102030, B = 0xFF405060, C = 0x80FFFFFF, D = 0x00000000;
    const std::uint32_t source[] = {A, B, C, D};
    struct Case {
        const char* what;
        Vec2 origin, along, down;
        Pixel tint;
        bool opaque;
        std::vector<std::uint32_t> expected; ///< Three by two, row by row.
    };
    const Pixel white{255, 255, 255, 255};
    // The tint scales each channel by itself: alpha 0xFF becomes 0x80 under 128, while red keeps
    // its 0x10 and is not faded along. Taking alpha as full applies inside the source; beyond its
    // edges the result is still clear.
    const Case cases[] = {
        {"one for one, then beyond the right edge", {0, 0}, {1, 0}, {0, 1}, white, false, {A, B, 0, C, D, 0}},
        {"mirrored", {2, 0}, {-1, 0}, {0, 1}, white, false, {B, A, 0, D, C, 0}},
        {"a quarter turn", {0, 2}, {0, -1}, {1, 0}, white, false, {C, A, 0, D, B, 0}},
        {"halfway between two pixels",
         {0.5F, 0},
         {1, 0},
         {0, 1},
         white,
         false,
         {0xFF283848, 0x7F202830, 0, 0x407F7F7F, 0, 0}},
        {"tinted",
         {0, 0},
         {1, 0},
         {0, 1},
         Pixel{255, 0, 255, 128},
         false,
         {0x80100030, 0x80400060, 0, 0x40FF00FF, 0, 0}},
        {"alpha taken as full", {0, 0}, {1, 0}, {0, 1}, white, true, {A, B, 0, 0xFFFFFFFF, 0xFF000000, 0}},
    };
    for (const Case& each : cases) {
        // Filled with a value that no case expects, so that a pixel left unwritten shows up.
        // Pixels beyond the edges must be written as 0 and not skipped.
        std::vector<std::uint32_t> target(6, 0xDEADBEEF);
        // The pitches count pixels, not bytes: two to a source row and three to a target row.
        TurnPixels({.source = source,
                    .sourcePitch = 2,
                    .sourceSize = {2, 2},
                    .opaque = each.opaque,
                    .target = target.data(),
                    .targetPitch = 3,
                    .reach = {0, 0, 3, 2},
                    .tint = each.tint,
                    .origin = each.origin,
                    .along = each.along,
                    .down = each.down});
        EXPECT_THAT(target, testing::ElementsAreArray(each.expected)) << each.what;
    }
}

} // namespace
} // namespace desktop
