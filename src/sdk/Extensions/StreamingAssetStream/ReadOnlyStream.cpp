/*
 * Maps positions in a window onto another stream by adding the window's offset. Seeking only
 * changes the window's own position; the other stream is moved when a read needs it. Once
 * disposed, the stream pointer is empty, and that is what the checks look at.
 */
#include "sdk/Extensions/StreamingAssetStream/ReadOnlyStream.h"

namespace com::mirvok::orvanes::ResourceManagement {

ReadOnlyStream::ReadOnlyStream(std::shared_ptr<Stream> actualStream, std::int64_t offset,
                               std::optional<std::int64_t> length, bool leaveOpen)
    : m_offset(offset), m_leaveOpen(leaveOpen), m_length(length), m_actualStream(std::move(actualStream)) {
    if (!m_actualStream)
        throw ArgumentNullError("superStream");
    if (offset < 0)
        throw ArgumentOutOfRangeError("offset", offset, "the offset is negative");
    if (length && *length < 0)
        throw ArgumentOutOfRangeError("length", *length, "the length is negative");
}

std::int64_t ReadOnlyStream::Length() const {
    ThrowIfDisposed();
    // Worked out on the first call and then kept. An offset past the other stream's end gives 0,
    // not a negative length.
    if (!m_length)
        m_length = std::max<std::int64_t>(m_actualStream->Length() - m_offset, 0);
    return *m_length;
}

std::int64_t ReadOnlyStream::Position() const {
    ThrowIfDisposed();
    return m_position;
}

std::int64_t ReadOnlyStream::Seek(std::int64_t offset, SeekOrigin origin) {
    ThrowIfDisposed();
    return m_position = Resolve(offset, origin);
}

std::size_t ReadOnlyStream::Read(std::span<char> buffer) {
    ThrowIfDisposed();
    ThrowIfCantRead();
    // A given length may reach past the other stream's end, so both limits count. The offset is
    // subtracted there because adding it to a position that was sought very far out could
    // overflow.
    if (Remaining() <= 0 || m_position >= m_actualStream->Length() - m_offset)
        return 0;
    if (m_actualStream->Position() != m_offset + m_position)
        m_actualStream->Seek(m_offset + m_position);
    // At position 90 of a window of 100, a buffer of 64 bytes is cut to 10.
    const std::size_t read =
        m_actualStream->Read(buffer.first(std::min(buffer.size(), static_cast<std::size_t>(Remaining()))));
    m_position += static_cast<std::int64_t>(read);
    return read;
}

void ReadOnlyStream::Dispose() {
    if (m_actualStream && !m_leaveOpen)
        m_actualStream->Dispose();
    // Also with `leaveOpen`, this drops the share in the other stream and makes a second Dispose
    // do nothing.
    m_actualStream.reset();
}

void ReadOnlyStream::ThrowIfDisposed() const {
    if (!m_actualStream)
        throw ObjectDisposedError("ReadOnlyStream");
}

void ReadOnlyStream::ThrowIfCantRead() const {
    if (!CanRead())
        throw NotSupportedError();
}

} // namespace com::mirvok::orvanes::ResourceManagement
