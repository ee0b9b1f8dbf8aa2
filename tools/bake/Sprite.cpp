#include "bake/Sprite.h"

#include "bake/Raster.h"

#include <cstring>
#include <fmt/format.h>

namespace bake {
namespace {

/// Part of the cache key: count it up when the same source would come out differently.
constexpr int revision = 1;

/// Rendered around a sprite, because a filter sees only what is on the canvas.
constexpr int filterMargin = 24;

/// Small sprites are looked at closely and cost little without loss.
constexpr int largestLosslessArea = 320 * 320;

/// Stands before the WebP bytes in a cache entry.
struct Measures {
    Box box, solid;
    int opaque = 0;
};

/// Finds from a thumbnail roughly where a drawing lies, so that a small sprite never costs a whole page.
Box RoughBox(const Drawing& drawing) {
    constexpr int shrink = 4;
    const Box thumbnail{0, 0, page.width / shrink, page.height / shrink};
    const Box seen = Raster(drawing, thumbnail, 1. / shrink).BoxOfAlpha(thumbnail, 1);
    if (seen.Empty())
        return {};
    return Box{seen.x * shrink, seen.y * shrink, seen.width * shrink, seen.height * shrink}.Grown(16).Within(page);
}

std::string RenderEntry(const std::string& svg, const Marks& marks) {
    const Drawing drawing(svg);
    Measures measures;
    std::string webp;
    if (const Box area = marks.box ? *marks.box : RoughBox(drawing); !area.Empty()) {
        const Raster raster(drawing, area.Grown(filterMargin));
        const Box box = marks.box ? area : raster.BoxOfAlpha(area, 1);
        const auto alphas = raster.Alphas(box);
        // A paper shadow is at most half as dense as what throws it.
        measures = {box, raster.BoxOfAlpha(box, std::max(1, alphas.most * 3 / 5)), alphas.least == 255};
        if (!box.Empty())
            webp = raster.ToWebp(box, !marks.slice.empty() || box.width * box.height <= largestLosslessArea);
    }
    return std::string(reinterpret_cast<const char*>(&measures), sizeof measures) + webp;
}

} // namespace

Sprite Sprite::Render(const std::string& svg, const Marks& marks, Cache& cache) {
    const Box cut = marks.box.value_or(Box{});
    const auto inputs = fmt::format("sprite {} {} {} {} {} {} {}", revision, cut.x, cut.y, cut.width, cut.height,
                                    marks.slice.empty(), svg);
    const std::string entry = cache.Get(inputs, [&] { return RenderEntry(svg, marks); });
    std::string webp = entry.substr(sizeof(Measures));
    Measures measures;
    std::memcpy(&measures, entry.data(), sizeof measures);
    return {measures.box, measures.solid, measures.opaque != 0, std::move(webp)};
}

} // namespace bake
