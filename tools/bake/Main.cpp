#include "bake/Bakery.h"

#include <cstdlib>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// The user's cache outlives build folders and is shared by all working copies.
fs::path CacheFolder(const fs::path& output) {
    if (const char* chosen = std::getenv("YORUN_BAKE_CACHE"))
        return chosen;
    if (const char* caches = std::getenv("XDG_CACHE_HOME"))
        return fs::path(caches) / "yorun-bake";
    if (const char* home = std::getenv("HOME"); home && access(home, W_OK) == 0)
        return fs::path(home) / ".cache/yorun-bake";
    return output.parent_path() / "bake-cache";
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 5) {
        fmt::print(stderr, "usage: bake CONTENT_FOLDER OUTPUT_FOLDER FONT SOUND_BANK\n");
        return 2;
    }
    // librsvg makes and drops a canvas for every step of every filter: keep that memory instead of returning it.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);

    const auto report = bake::Bake(
        {.content = argv[1], .output = argv[2], .cache = CacheFolder(argv[2]), .font = argv[3], .soundBank = argv[4]});
    for (const auto& problem : report.problems)
        fmt::print(stderr, "{}\n", problem);
    if (report.made > 0)
        fmt::print("Baked {} new sprites and sounds.\n", report.made);
    return report.problems.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return 1;
}
