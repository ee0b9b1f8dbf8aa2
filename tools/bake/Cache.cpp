/*
 * Stores results in files named by the SHA-256 of their inputs, so changed inputs lead to a
 * different entry. Get makes a missing entry under a file lock, then reads it back from disk.
 */
#include "bake/Cache.h"

#include <array>
#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/sha.h>
#include <sys/file.h>
#include <unistd.h>

namespace bake {
namespace {

std::string Hash(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

/// Only saves work: entries are written atomically, so going ahead without the lock does no harm.
class FileLock {
public:
    explicit FileLock(fs::path path) : file(std::move(path)), handle(open(file.c_str(), O_CREAT | O_CLOEXEC, 0644)) {
        flock(handle, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        unlink(file.c_str());
        close(handle);
    }

private:
    fs::path file;
    int handle;
};

} // namespace

Cache::Cache(fs::path folder) : folder(std::move(folder)) {
    fs::create_directories(this->folder);
}

// The inputs must cover everything the result depends on, or an outdated entry is returned.
std::string Cache::Get(std::string_view inputs, const std::function<std::string()>& make) {
    const fs::path entry = folder / Hash(inputs);
    if (!fs::exists(entry)) {
        const FileLock lock(entry.string() + ".lock");
        // Looks again, since another holder may have made the entry during the wait for the lock.
        if (!fs::exists(entry)) {
            // If making it throws, no entry is written or counted, and a later call tries again.
            WriteFile(entry, make());
            ++misses;
        }
    }
    return ReadFile(entry);
}

} // namespace bake
