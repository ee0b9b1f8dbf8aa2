#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// A file of the player's progress, kept twice: as NAME and as NAME.bak. Each copy ends with a line that holds the
/// checksum of all before it, so that a changed byte is known for damage even where the rest would still read well.
/// Losing either copy loses nothing, and neither damage nor a folder that cannot be written stops the game. A copy
/// that is there but cannot be read is not taken for missing: it is noted for the player, and neither copy is
/// written for the rest of the run, so that what it holds outlives the run. An empty path keeps nothing on disk.
class SavedFile {
public:
    explicit SavedFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Offers the file's bytes to `accept`, then the spare copy's, each without its checksum. A copy whose checksum
    /// fails, that is far larger than any that the game writes, or that `accept` turns down, is renamed to end in
    /// ".damaged". A copy with no checksum line, as written by earlier versions, is offered whole. False when neither
    /// was taken, as on a first launch.
    bool Load(const std::function<bool(const std::string& bytes)>& accept);

    /// Replaces both copies. A failure is logged, once until a later write succeeds.
    void Store(std::string_view bytes);

    /// Whether the last Store did not reach the disk.
    bool HasFailed() const { return failed; }
    /// Whether Load found copies but all of them damaged, so that what they held is gone.
    bool WasLost() const { return lost; }
    /// Whether a copy could not be read, so that nothing is written.
    bool IsUnreadable() const { return unreadable; }

private:
    std::filesystem::path SparePath() const { return path.string() + ".bak"; }

    std::filesystem::path path;
    bool failed = false;
    bool lost = false;
    bool unreadable = false;
};

} // namespace engine
