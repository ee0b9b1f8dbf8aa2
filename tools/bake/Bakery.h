#pragma once

#include "bake/Files.h"

#include <set>

namespace bake {

struct Settings {
    fs::path content, output, cache;
    fs::path font, soundBank;
};

struct Report {
    std::set<std::string> problems; ///< "file:line: reason"
    int made = 0;                   ///< sprites and sounds that were not in the cache
};

/// Brings the output folder up to date with the content, on all cores. A broken source is reported and keeps its last
/// good output; everything else is baked all the same.
Report Bake(const Settings& settings);

} // namespace bake
