#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <regex>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

/// A game that died while it wrote left its temporary copy of a file, "NAME.tmp-PROCESS-COUNT". Once the folder is
/// this game's alone, no writer can still be busy with one.
void RemoveLeftTemporaries(const std::filesystem::path& folder) {
    static const std::regex temporary(R"(.+\.tmp-[0-9]+-[0-9]+)");
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (std::regex_match(entry.path().filename().string(), temporary))
            std::filesystem::remove(entry.path(), ignored);
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = folder / "lock";
    file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0666);
    if (file < 0) // A lock is taken through a descriptor for reading as well.
        file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    if (file < 0)
        return;
    int result = 0;
    while ((result = flock(file, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    heldElsewhere = result != 0 && errno == EWOULDBLOCK;
    if (result == 0)
        RemoveLeftTemporaries(folder);
}

FolderLock::~FolderLock() {
    if (file >= 0)
        close(file);
}

} // namespace engine
