#pragma once

#include "bake/Files.h"

#include <optional>

namespace bake {

/// How a sound is to be made: the lines of a `.sox` file, or the `%%bake` lines of a score.
struct Recipe {
    /// SoX effects with their arguments, and the line they stand on.
    struct Chain {
        int line = 1;
        std::vector<std::string> words;
    };

    bool isScore = false;
    std::vector<Chain> layers;
    Chain effects;
    bool loops = false;
    std::optional<double> loopSeconds; ///< a score knows its own length
    std::optional<double> loudness;    ///< dB below full scale, negative

    /// Raises a Problem for a line that it does not understand.
    static Recipe Read(const fs::path& source);
};

} // namespace bake
