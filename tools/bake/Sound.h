#pragma once

#include "bake/Cache.h"

namespace bake {

/// Renders an ABC score or a SoX recipe to levelled Ogg Vorbis, or finds it in the cache.
std::string BakeSound(const fs::path& source, const fs::path& soundBank, Cache& cache);

} // namespace bake
