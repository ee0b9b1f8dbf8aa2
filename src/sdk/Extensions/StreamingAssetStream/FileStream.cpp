/*
 * Reads a file through a raw file buffer and keeps a position of its own beside it, which a seek
 * may move past the end.
 */
#include "sdk/Extensions/StreamingAssetStream/FileStream.h"

#include <filesystem>

namespace com::mirvok::orvanes::ResourceManagement {

FileStream::FileStream(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        throw FileNotFoundError(path);
    if (!file.open(path, std::ios::in | std::ios::binary))
        throw IOError(path + " cannot be opened");
    // If the size cannot be had, the length stays -1 and CanSeek answers false.
    if (const std::uintmax_t size = std::filesystem::file_size(path, error); !error)
        length = static_cast<std::int64_t>(size);
}

std::int64_t FileStream::Seek(std::int64_t offset, SeekOrigin origin) {
    position = Resolve(offset, origin);
    // The buffer stops at the end although the position does not: with 10 bytes, a seek to 15
    // answers 15 and the next read gives 0.
    file.pubseekpos(std::min(position, length));
    return position;
}

std::size_t FileStream::Read(std::span<char> buffer) {
    const std::streamsize read = file.sgetn(buffer.data(), std::ssize(buffer));
    position += read;
    return static_cast<std::size_t>(read);
}

} // namespace com::mirvok::orvanes::ResourceManagement
