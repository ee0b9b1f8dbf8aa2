#pragma once

#include "sdk/Extensions/Errors.h"

#include <cstdint>
#include <span>

namespace com::mirvok::orvanes::ResourceManagement {

enum class SeekOrigin { Begin, Current, End };

/// Bytes that can be read from any position. Nothing here writes, so the writing half is refused.
class Stream {
public:
    virtual ~Stream() = default;

    virtual bool CanRead() const = 0;
    virtual bool CanSeek() const = 0;
    virtual std::int64_t Length() const = 0;
    virtual std::int64_t Position() const = 0;
    /// Answers the new position, which may lie past the end. One before the start raises IOError.
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin = SeekOrigin::Begin) = 0;
    /// Answers how many bytes were read: 0 at the end.
    virtual std::size_t Read(std::span<char> buffer) = 0;
    /// Lets go of the file before the stream itself is destroyed. It can then neither read nor seek.
    virtual void Dispose() = 0;

    static bool CanWrite() { return false; }
    [[noreturn]] static void Write(std::span<const char> /*buffer*/) { throw NotSupportedError(); }
    [[noreturn]] static void SetLength(std::int64_t /*length*/) { throw NotSupportedError(); }
    [[noreturn]] static void SetPosition(std::int64_t /*position*/) { throw NotSupportedError(); }
    [[noreturn]] static void Flush() { throw NotSupportedError(); }

    /// These raise EndOfStreamError if there are too few bytes.
    std::string ReadExactly(std::size_t count);
    template <std::integral T>
    T ReadLittleEndian() {
        const std::string bytes = ReadExactly(sizeof(T));
        std::uint64_t value = 0;
        for (std::size_t i = bytes.size(); i-- > 0;)
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return static_cast<T>(value);
    }

    std::int64_t Remaining() const { return Length() - Position(); }

protected:
    /// Where a seek would lead.
    std::int64_t Resolve(std::int64_t offset, SeekOrigin origin) const;
};

} // namespace com::mirvok::orvanes::ResourceManagement
