#pragma once

#include "bake/Cache.h"
#include "bake/Marks.h"

namespace bake {

/// A rendered and cropped piece of a picture.
struct Sprite {
    Box box;   ///< empty if the piece draws nothing
    Box solid; ///< around what it draws, glows and shadows left out
    bool opaque = false;
    std::string webp;
    /// The same at half the size, for a large sprite that is not sliced; else empty.
    std::string halfWebp;

    /// Renders a document of the page's size, or finds it in the cache.
    static Sprite Render(const std::string& svg, const Marks& marks, Cache& cache);
};

} // namespace bake
