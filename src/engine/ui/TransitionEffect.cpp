#include "engine/ui/TransitionEffect.h"

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// One sheet of cut paper. Its lower edge is a row of round billows on a slow swell. In page pixels.
struct Bank {
    static constexpr float BULGE = 0.36F; ///< Of a billow, for its width.
    static constexpr float SWELL = 46;
    static constexpr float ROLL = 60;

    Color color;
    float depth;  ///< Of its edge, from the top of the clouds.
    float billow; ///< The width of one.
    float phase;

    float Edge(float x) const {
        const float along = x / billow + phase + 0.22F * std::sin(x / billow * 2.3F + phase * 5);
        const float across = 2 * (along - std::floor(along)) - 1;
        const float bulge = std::sqrt(1 - 0.92F * across * across) - 0.6F;
        return depth + BULGE * billow * bulge + SWELL * std::sin(x / 310 + phase * 9) - ROLL * std::sin(x / 700);
    }
    /// The lowest that its edge comes anywhere, with a pixel for the smoothing.
    constexpr float Lowest() const { return depth + BULGE * billow * 0.4F + SWELL + ROLL + 1; }
};

/// Back to front.
constexpr std::array BANKS{Bank{{1.00F, 0.85F, 0.63F, 0.55F}, 760, 170, 0.15F},
                           Bank{{0.91F, 0.55F, 0.50F, 0.90F}, 620, 215, 0.62F},
                           Bank{{0.60F, 0.35F, 0.56F, 1}, 480, 190, 0.37F},
                           Bank{{0.25F, 0.21F, 0.46F, 1}, 340, 250, 0.81F}, Bank{INK, 190, 290, 0.05F}};
constexpr float CLOUD_HEIGHT = 940;
constexpr float SHADOW_LENGTH = 34;
/// How far below the top of the clouds their opaque banks may reach.
constexpr float OPAQUE_DEPTH = [] {
    float lowest = 0;
    for (const Bank& bank : BANKS)
        if (bank.color.a >= 1)
            lowest = std::max(lowest, bank.Lowest());
    return lowest;
}();

Bitmap CutClouds(Vec2 pixels, float scale) {
    Bitmap bitmap(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    for (int x = 0; x < bitmap.width; ++x) {
        const float fromMiddle = (static_cast<float>(x) - pixels.x / 2) / scale;
        std::array<float, BANKS.size()> edges{};
        std::ranges::transform(BANKS, edges.begin(), [&](const Bank& bank) { return bank.Edge(fromMiddle); });
        for (int y = 0; y < bitmap.height; ++y) {
            Color color = INK.WithAlpha(0);
            for (std::size_t i = 0; i < BANKS.size(); ++i) {
                const float below = static_cast<float>(y) / scale - edges[i];
                if (below >= SHADOW_LENGTH)
                    continue;
                const float cover = std::clamp(0.5F - below * scale / 1.5F, 0.0F, 1.0F);
                if (const float shade = 1 - below / SHADOW_LENGTH; cover < 1)
                    color = Over(INK.WithAlpha(0.3F * shade * shade), color);
                const Color paper = BANKS[i].color.WithAlpha(BANKS[i].color.a * cover);
                color = paper.a == 1 ? paper : Over(paper, color);
            }
            bitmap.At(x, y) = ToPixel(color);
        }
    }
    return bitmap;
}

} // namespace

void TransitionEffect::Load(Fields& fields) {
    fields.Optional("factor", factor);
    fields.Optional("duration", duration);
}

void TransitionEffect::Paint(Painter& painter) {
    const Box box = painter.placement.box;
    if (factor <= 0)
        return;
    if (factor >= 1) {
        painter.Fill(box, INK);
        return;
    }
    const float scale = painter.placement.pixelScale;
    const Vec2 pixels = Snap(Vec2(box.width, CLOUD_HEIGHT) * scale);
    if (!clouds || clouds->size != pixels)
        clouds = painter.Upload(CutClouds(pixels, scale));

    const float top = CloudTop(box);
    painter.placement.clip = painter.placement.Visible(box).Snapped();
    painter.Fill({box.x, box.y, box.width, std::max(top - box.y, 0.0F)}, INK);
    painter.Place(clouds, {box.x, top, box.width, CLOUD_HEIGHT});
}

float TransitionEffect::HiddenTo(const Box& box) const {
    if (factor <= 0)
        return box.y;
    if (factor >= 1)
        return box.End().y;
    return std::clamp(CloudTop(box) + OPAQUE_DEPTH, box.y, box.End().y);
}

float TransitionEffect::CloudTop(const Box& box) const {
    // Half eased: it sets off gently, yet is seen to move from the first moment to the last.
    const float progress = std::lerp(factor, factor * factor * (3 - 2 * factor), 0.5F);
    return std::lerp(box.y - CLOUD_HEIGHT, box.End().y, progress);
}

void TransitionEffect::OnUpdate() {
    if (!run)
        return;
    const Clock& clock = Clock::Get();
    if (clock.Reached(run->start + duration)) {
        factor = run->to;
        run.reset();
    } else {
        factor = std::lerp(run->from, run->to, static_cast<float>(clock.Now() - run->start) / duration);
    }
}

void TransitionEffect::Run(float from, float to) {
    factor = from;
    run = Sweep{from, to, Clock::Get().Now()};
}

} // namespace engine
