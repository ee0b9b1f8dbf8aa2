#pragma once

#include "engine/graphics/RenderDevice.h"

#include <vector>

namespace engine {

/// One frame as a list of quads, back to front. Comparing it with the last one tells what needs drawing, if anything.
class DrawList {
public:
    /// Leaves out what cannot be seen, and drops what a large opaque quad hides.
    void Add(Quad quad);
    /// Notes a place whose picture is not decoded yet.
    void AddGap(const Box& box) { gaps.push_back(box); }
    void Clear();

    const std::vector<Quad>& Quads() const { return quads; }
    bool IsComplete() const { return gaps.empty(); }
    /// A box around every pixel that may differ from the frame `before`; empty if the two are alike.
    Box ChangedSince(const DrawList& before) const;

private:
    std::vector<Quad> quads;
    std::vector<Box> gaps;
};

} // namespace engine
