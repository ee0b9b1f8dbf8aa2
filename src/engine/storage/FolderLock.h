#pragma once

#include <filesystem>

namespace engine {

/// Keeps a second copy of the game off a data folder while this one uses it: an advisory lock on the file "lock" in
/// the folder, which the system lets go of when the process ends in any way, so that no lock outlives its game.
class FolderLock {
public:
    /// Creates the folder if it is missing. A folder that cannot be written, where no lock file can be made, is
    /// taken as free: the game then finds that it cannot save, and says so. Once it holds the folder, it takes away
    /// the temporary copies that a game which died while writing left there.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Whether another process holds the folder.
    bool IsHeldElsewhere() const { return heldElsewhere; }

private:
    int file = -1;
    bool heldElsewhere = false;
};

} // namespace engine
