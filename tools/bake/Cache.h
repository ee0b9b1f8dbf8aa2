#pragma once

#include "bake/Files.h"

#include <atomic>
#include <functional>

namespace bake {

/// Keeps the results of slow work under a hash of everything that went into them. Threads and processes may share
/// one folder: of two that want the same result, one makes it and the other waits.
class Cache {
public:
    explicit Cache(fs::path folder);

    /// The result kept for these inputs, which `make` provides the first time.
    std::string Get(std::string_view inputs, const std::function<std::string()>& make);

    /// How many results had to be made.
    int Misses() const { return misses; }

private:
    fs::path folder;
    std::atomic<int> misses = 0;
};

} // namespace bake
