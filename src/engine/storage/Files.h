#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class Durability {
    /// Waits for the disk, so that the new bytes survive a power cut.
    Synced,
    /// Survives the end of the process, and costs no wait.
    Cached,
};

/// Replaces a file so that, whenever the program is killed, it holds either all the old bytes or all the new ones.
/// Missing folders are created. Throws std::system_error, and then the old file is untouched.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Durability durability = Durability::Synced);

} // namespace engine
