/*
 * Reads whole files, either with a plain yes or no or, for saved files, with the reason for a
 * failure, and replaces files by renaming a finished temporary one over them. Unreadable files are
 * gathered in one list for the whole process, which is emptied when it is taken and when a run
 * ends.
 */
#include "engine/storage/Files.h"

#include "engine/core/World.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

std::vector<UnreadableFile> unreadable;
const WhenRunEnds FORGET([] { unreadable.clear(); });

/// Closes a descriptor when it goes out of scope.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    // A copy would close the same number twice, and by then it might belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            close(number);
    }
    int number;
};

SavedBytes Unreadable(std::string reason) {
    return {.kind = SavedBytes::Kind::Unreadable, .reason = std::move(reason)};
}

std::string Reason(int error) {
    return error == EACCES || error == EPERM ? "読む許可がありません" : std::strerror(error);
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write of nothing counts as failure, since trying again could go on for ever.
        if (written <= 0)
            return false;
        // A write may take only a part: if 4 of 10 bytes went out, the next round offers the other
        // 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // Fails when fewer bytes arrive than were measured, so a file that shrank in between is not
    // returned with zeros at its end. An empty file gives an empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

SavedBytes ReadSavedFile(const std::filesystem::path& path, std::uintmax_t largest) {
    // Without O_NONBLOCK a pipe would wait for a writer, for ever.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.number < 0) {
        // ENOTDIR means that a part of the path is not a folder, so nothing can exist under that
        // name.
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return Unreadable(Reason(errno));
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the type and size belong to the very file
    // that is read below, even if the name is given to another meanwhile.
    if (fstat(file.number, &status) != 0)
        return Unreadable(Reason(errno));
    if (!S_ISREG(status.st_mode))
        return Unreadable("ふつうのファイルではありません");
    // Checked before the buffer is made, so a huge file costs no memory.
    if (static_cast<std::uintmax_t>(status.st_size) > largest)
        return {.kind = SavedBytes::Kind::TooLarge};

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = read(file.number, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Unreadable(Reason(errno));
        if (got == 0)
            break; // It shrank as it was read; what is left is judged by its checksum.
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return {.kind = SavedBytes::Kind::Read, .bytes = std::move(bytes)};
}

void NoteUnreadable(UnreadableFile file) {
    unreadable.push_back(std::move(file));
}

std::vector<UnreadableFile> TakeUnreadable() {
    return std::exchange(unreadable, {});
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
    static std::atomic<unsigned> made = 0;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());

    const auto fail = [&](int reason) {
        throw std::system_error(reason, std::generic_category(), "cannot write " + path.string());
    };
    // A name of this process's own, made new: a file or a link already there under it is an error, not a target.
    std::string temporary;
    int opened = -1;
    for (int attempt = 0; opened < 0; ++attempt) {
        // Process 4242 might try progress.db.tmp-4242-0 and then progress.db.tmp-4242-1, as the
        // counter goes up with each attempt. A name already taken leads to another try, 101 in
        // all; any other error ends the search at once.
        temporary = fmt::format("{}.tmp-{}-{}", path.string(), getpid(), made++);
        opened = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (opened < 0 && (errno != EEXIST || attempt == 100))
            fail(errno);
    }

    Descriptor file(opened);
    // With Synced, the bytes must be on disk before the rename, or a power cut could leave the new
    // name on incomplete contents.
    const bool written = WriteAll(file.number, bytes) && (durability == Durability::Cached || fsync(file.number) == 0);
    // The result of close matters because some file systems report a failed write only there.
    // Putting -1 in its place keeps the destructor from closing the number again.
    const bool closed = close(std::exchange(file.number, -1)) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before the cleanup, which may overwrite errno.
        const int reason = errno;
        std::remove(temporary.c_str());
        fail(reason);
    }
}

} // namespace engine
