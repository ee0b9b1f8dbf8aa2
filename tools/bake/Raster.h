#pragma once

#include "bake/Box.h"

#include <cstdint>
#include <memory>
#include <string>

// The libraries' own tags, declared here so that their headers stay out of ours.
using RsvgHandle = struct _RsvgHandle;         // NOLINT(bugprone-reserved-identifier)
using cairo_surface_t = struct _cairo_surface; // NOLINT(bugprone-reserved-identifier)

namespace bake {

/// A self-contained SVG document, ready to be drawn.
class Drawing {
public:
    explicit Drawing(const std::string& svg);

    /// The size that the document's viewBox gives it.
    Box Bounds() const;

private:
    friend class Raster;
    std::unique_ptr<RsvgHandle, void (*)(void*)> handle;
};

/// The pixels of one area of a drawing.
class Raster {
public:
    /// Renders `area`, which is measured after scaling. The time this takes grows with the area, filters most of all.
    Raster(const Drawing& drawing, Box area, double scale = 1);

    /// The smallest box that holds every pixel of `within` with at least this alpha.
    Box BoxOfAlpha(Box within, int least) const;

    struct AlphaRange {
        int least = 255, most = 0;
    };
    AlphaRange Alphas(Box within) const;

    /// With `shrink` 2, at half the size, rounded up: each pixel is the mean of the two by two that it stands for.
    std::string ToWebp(Box within, bool lossless, int shrink = 1) const;
    std::string ToPng() const;

private:
    /// Premultiplied ARGB.
    uint32_t At(int x, int y) const { return pixels[(y - area.y) * area.width + x - area.x]; }
    int AlphaAt(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }

    Box area;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface;
    const uint32_t* pixels = nullptr;
};

} // namespace bake
