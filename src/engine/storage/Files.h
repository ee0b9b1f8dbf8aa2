#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// A saved file as the player's folder holds it.
struct SavedBytes {
    enum class Kind {
        /// There is nothing by that name.
        Absent,
        Read,
        /// Something is there that cannot be read, and must not be written over: `reason` says why.
        Unreadable,
        /// Larger than the game ever writes, so damaged; it has not been read.
        TooLarge,
    };
    Kind kind = Kind::Absent;
    std::string bytes;
    std::string reason;
};

/// The most that a saved file may hold, far above what the game writes.
constexpr std::uintmax_t LARGEST_SAVED_FILE = 64 << 20;

/// Reads a saved file, telling a missing one from one that is there but cannot be read, such as a file of another
/// owner, a folder, a pipe or a device. It never waits, and never reads more than `largest` bytes.
SavedBytes ReadSavedFile(const std::filesystem::path& path, std::uintmax_t largest = LARGEST_SAVED_FILE);

/// A saved file that is there but cannot be read, and why, in words for the player.
struct UnreadableFile {
    std::filesystem::path path;
    std::string reason;
};

/// Records, for the player to be told, a saved file that the game leaves alone because it cannot read it.
void NoteUnreadable(UnreadableFile file);
/// What has been noted since the last call, in order. The list starts empty with each run.
std::vector<UnreadableFile> TakeUnreadable();

enum class Durability {
    /// Waits for the disk, so that the new bytes survive a power cut.
    Synced,
    /// Survives the end of the process, and costs no wait.
    Cached,
};

/// Replaces a file so that, whenever the program is killed, it holds either all the old bytes or all the new ones.
/// Missing folders are created. The bytes go first to a new file of this process's own beside it, which nothing that
/// was already there can redirect. Throws std::system_error, and then the old file is untouched.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Durability durability = Durability::Synced);

} // namespace engine
