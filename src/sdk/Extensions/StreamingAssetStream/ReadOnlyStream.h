#pragma once

#include "sdk/Extensions/StreamingAssetStream/Stream.h"

#include <memory>
#include <optional>

namespace com::mirvok::orvanes::ResourceManagement {

/// A window onto part of another stream. No read leaves it, wherever it is told to seek. It keeps its own position, so
/// the other stream may be moved in between.
class ReadOnlyStream : public Stream {
public:
    /// Without a length, the window reaches to the stream's end. With `leaveOpen`, that stream is not disposed with it.
    ReadOnlyStream(std::shared_ptr<Stream> actualStream, std::int64_t offset, std::optional<std::int64_t> length,
                   bool leaveOpen);
    ReadOnlyStream(std::shared_ptr<Stream> actualStream, bool leaveOpen)
        : ReadOnlyStream(std::move(actualStream), 0, std::nullopt, leaveOpen) {}
    ReadOnlyStream(const ReadOnlyStream&) = delete;
    ReadOnlyStream& operator=(const ReadOnlyStream&) = delete;
    ~ReadOnlyStream() override { ReadOnlyStream::Dispose(); }

    bool CanRead() const override { return m_actualStream && m_actualStream->CanRead(); }
    bool CanSeek() const override { return m_actualStream && m_actualStream->CanSeek(); }
    std::int64_t Length() const override;
    std::int64_t Position() const override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin = SeekOrigin::Begin) override;
    std::size_t Read(std::span<char> buffer) override;
    void Dispose() override;

private:
    void ThrowIfDisposed() const;
    void ThrowIfCantRead() const;

    std::int64_t m_offset;
    bool m_leaveOpen;
    mutable std::optional<std::int64_t> m_length;
    std::shared_ptr<Stream> m_actualStream;
    /// From the start of the window.
    std::int64_t m_position = 0;
};

} // namespace com::mirvok::orvanes::ResourceManagement
