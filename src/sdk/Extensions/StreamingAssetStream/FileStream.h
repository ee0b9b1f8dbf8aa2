#pragma once

#include "sdk/Extensions/StreamingAssetStream/Stream.h"

#include <fstream>

namespace com::mirvok::orvanes::ResourceManagement {

/// A file, opened for reading.
class FileStream : public Stream {
public:
    /// Raises FileNotFoundError, or IOError if the file is there and cannot be opened.
    explicit FileStream(const std::string& path);

    bool CanRead() const override { return file.is_open(); }
    bool CanSeek() const override { return file.is_open() && length >= 0; }
    std::int64_t Length() const override { return length; }
    std::int64_t Position() const override { return position; }
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin = SeekOrigin::Begin) override;
    std::size_t Read(std::span<char> buffer) override;
    void Dispose() override { file.close(); }

private:
    std::filebuf file;
    /// -1 for what is no regular file.
    std::int64_t length = -1;
    std::int64_t position = 0;
};

} // namespace com::mirvok::orvanes::ResourceManagement
