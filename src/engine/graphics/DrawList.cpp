#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

/// Smaller quads hardly ever hide another, so they are not worth the search. In window pixels.
constexpr float LARGE_AREA = 200 * 200;

bool IsOpaque(const Quad& quad) {
    return quad.color.a == 255 && quad.angle == 0 && (!quad.texture || quad.texture->opaque);
}

bool IsResampled(const Quad& quad) {
    return quad.texture && (quad.angle != 0 || quad.box.Size() != quad.texture->size);
}

} // namespace

void DrawList::Add(Quad quad) {
    const Box bounds = quad.Bounds();
    if (quad.color.a == 0 || bounds.IsEmpty())
        return;
    if (IsOpaque(quad) && bounds.width * bounds.height >= LARGE_AREA) {
        std::erase_if(quads, [&](const Quad& behind) { return bounds.Contains(behind.Bounds()); });
        std::erase_if(gaps, [&](const Box& behind) { return bounds.Contains(behind); });
    }
    quads.push_back(std::move(quad));
}

void DrawList::Clear() {
    quads.clear();
    gaps.clear();
}

Box DrawList::ChangedSince(const DrawList& before) const {
    // Quads that both frames hold in the same order change nothing. Each new one is looked for from the last match on.
    Box changed;
    auto old = before.quads.begin();
    const auto dropOldUpTo = [&](auto end) {
        for (; old != end; ++old)
            changed = changed.Join(old->Bounds());
    };
    for (const Quad& quad : quads) {
        if (const auto match = std::find(old, before.quads.end(), quad); match != before.quads.end()) {
            dropOldUpTo(match);
            ++old;
        } else {
            changed = changed.Join(quad.Bounds());
        }
    }
    dropOldUpTo(before.quads.end());

    // A stretched or turned texture is sampled a little differently when it is cut, so it is drawn whole.
    for (Box last; last != changed;) {
        last = changed;
        for (const Quad& quad : quads)
            if (IsResampled(quad) && changed.Touches(quad.Bounds()))
                changed = changed.Join(quad.Bounds());
    }
    return changed;
}

} // namespace engine
