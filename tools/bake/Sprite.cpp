#include "bake/Sprite.h"

#include "bake/Raster.h"

#include <cstring>
#include <fmt/format.h>

namespace bake {
namespace {

/// Part of the cache key: count it up when the same source would come out differently.
constexpr int revision = 2;

/// Rendered around a sprite, because a filter sees only what is on the canvas.
constexpr int filterMargin = 24;

/// Small sprites are looked at closely and cost little without loss. Larger ones have a copy at half the size as well,
/// for windows up to half as wide as the page, unless they are sliced.
constexpr int largestLosslessArea = 320 * 320;

/// Stands before the WebP bytes in a cache entry: those of the sprite, then those of its half-size copy.
struct Measures {
    Box box, solid;
    int opaque = 0;
    std::size_t bytes = 0;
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
    std::string half;
    if (const Box area = marks.box ? *marks.box : RoughBox(drawing); !area.Empty()) {
        const Raster raster(drawing, area.Grown(filterMargin));
        const Box box = marks.box ? area : raster.BoxOfAlpha(area, 1);
        const auto alphas = raster.Alphas(box);
        // A paper shadow is at most half as dense as what throws it.
        measures = {box, raster.BoxOfAlpha(box, std::max(1, alphas.most * 3 / 5)), alphas.least == 255};
        const bool small = !marks.slice.empty() || box.width * box.height <= largestLosslessArea;
        if (!box.Empty())
            webp = raster.ToWebp(box, small);
        if (!box.Empty() && !small)
            half = raster.ToWebp(box, false, 2);
    }
    measures.bytes = webp.size();
    return std::string(reinterpret_cast<const char*>(&measures), sizeof measures) + webp + half;
}

} // namespace

Sprite Sprite::Render(const std::string& svg, const Marks& marks, Cache& cache) {
    const Box cut = marks.box.value_or(Box{});
    const auto inputs = fmt::format("sprite {} {} {} {} {} {} {}", revision, cut.x, cut.y, cut.width, cut.height,
                                    marks.slice.empty(), svg);
    const std::string entry = cache.Get(inputs, [&] { return RenderEntry(svg, marks); });
    Measures measures;
    std::memcpy(&measures, entry.data(), sizeof measures);
    return {measures.box, measures.solid, measures.opaque != 0, entry.substr(sizeof measures, measures.bytes),
            entry.substr(sizeof measures + measures.bytes)};
}

} // namespace bake
