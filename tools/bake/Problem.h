#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// A fault in a source file, worded as compilers word theirs so that editors can jump to it.
class Problem : public std::runtime_error {
public:
    Problem(const std::filesystem::path& file, int line, const std::string& reason)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + reason) {}
};

} // namespace bake
