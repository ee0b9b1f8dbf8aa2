#include "desktop/SdlFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace desktop {
namespace {

using namespace engine;

/// Advances are measured at this size, where whole pixels are fine enough.
constexpr float MEASURING_SIZE = 1000;
/// The library takes whole points only; at a quarter of 72 dpi, a point is a quarter of a pixel.
constexpr int POINTS_PER_PIXEL = 4;
constexpr int DPI = 72 / POINTS_PER_PIXEL;
/// Blending is not done in linear light, which starves thin pale strokes on a dark ground; this feeds their edges.
constexpr float EDGE_GAMMA = 0.72F;
/// In font sizes. The library's own bold is so heavy that it clogs small kanji.
constexpr float BOLD_THICKENING = 0.035F;

/// The inked part of a rendered glyph, with its strokes widened by `thickening` pixels. `pen` is where the pen stood
/// on the surface.
GlyphImage Crop(const SDL_Surface& surface, Vec2 pen, float thickening) {
    const int spread = static_cast<int>(std::ceil(thickening));
    const auto coverage = [&](int x, int y) {
        const Uint8* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        float sum = 0;
        for (int from = std::max(x - spread, 0); from <= std::min(x, surface.w - 1); ++from)
            sum += static_cast<float>(row[from]) * std::min(thickening + 1 - static_cast<float>(x - from), 1.0F);
        return std::min(sum / 255, 1.0F);
    };
    int left = surface.w;
    int top = surface.h;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w + spread; ++x) {
            if (coverage(x, y) > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    if (left >= right)
        return {};
    GlyphImage image{Bitmap(right - left, bottom - top), Vec2(left, top) - pen};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            image.bitmap.At(x - left, y - top) = ToPixel(WHITE.WithAlpha(std::pow(coverage(x, y), EDGE_GAMMA)));
    return image;
}

} // namespace

/// The open font file, set to one size at a time.
class SdlFont::Face {
public:
    explicit Face(const std::filesystem::path& file) {
        TTF_Init();
        font = TTF_OpenFont(file.c_str(), 1);
        if (!font) {
            const std::string reason = TTF_GetError();
            TTF_Quit();
            throw std::runtime_error("cannot open the font " + file.string() + ": " + reason);
        }
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* At(float pixelSize) {
        if (pixelSize != size) {
            size = pixelSize;
            TTF_SetFontSizeDPI(font, static_cast<int>(std::lround(size * POINTS_PER_PIXEL)), DPI, DPI);
        }
        return font;
    }

    std::unordered_map<char32_t, std::optional<float>> advances;

private:
    TTF_Font* font;
    float size = 0;
};

SdlFont::SdlFont(std::filesystem::path file) : file(std::move(file)) {}

SdlFont::~SdlFont() = default;

std::optional<float> SdlFont::Advance(char32_t character) {
    const auto [known, isNew] = Open().advances.try_emplace(character);
    if (isNew) {
        TTF_Font* font = face->At(MEASURING_SIZE);
        int advance = 0;
        if (TTF_GlyphIsProvided32(font, character) &&
            TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
            known->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return known->second;
}

GlyphImage SdlFont::Rasterize(char32_t character, float pixelSize, bool bold) {
    TTF_Font* font = Open().At(pixelSize);
    // A shaded glyph's palette index is its coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface)
        return {};
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    return Crop(*surface, {std::max(-minX, 0), std::max(TTF_FontAscent(font), maxY)},
                bold ? pixelSize * BOLD_THICKENING : 0);
}

SdlFont::Face& SdlFont::Open() {
    if (!face)
        face = std::make_unique<Face>(file);
    return *face;
}

} // namespace desktop
