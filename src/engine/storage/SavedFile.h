#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// A file of the player's progress, kept twice: as NAME and as NAME.bak. Losing either one loses nothing, and neither
/// damage nor a folder that cannot be written stops the game.
class SavedFile {
public:
    explicit SavedFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Offers the file's bytes to `accept`, then the spare copy's. A copy that it turns down is renamed to end in
    /// ".damaged". False when neither was taken, as on a first launch.
    bool Load(const std::function<bool(const std::string& bytes)>& accept);

    /// Replaces both copies. A failure is logged, once until a later write succeeds.
    void Store(std::string_view bytes);

    /// Whether the last Store did not reach the disk.
    bool HasFailed() const { return failed; }

private:
    std::filesystem::path SparePath() const { return path.string() + ".bak"; }

    std::filesystem::path path;
    bool failed = false;
};

} // namespace engine
