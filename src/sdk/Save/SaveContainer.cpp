/*
 * Wraps a payload in a 16-byte header of marks, checksum and length, and checks that header when
 * unwrapping. PackContainer and UnpackContainer must agree on the field order and byte order, so a
 * change to one needs the same change in the other.
 */
#include "sdk/Save/SaveContainer.h"

#include <stdexcept>
#include <zlib.h>

namespace com::mirvok::orvanes {
namespace {

constexpr std::string_view MARKS = "SAVEDATA";
constexpr std::size_t CHECKSUM_OFFSET = 8;
constexpr std::size_t LENGTH_OFFSET = 12;
constexpr std::size_t PAYLOAD_OFFSET = 16;

std::string ToBytes(std::int32_t number) {
    return {static_cast<char>(number), static_cast<char>(number >> 8), static_cast<char>(number >> 16),
            static_cast<char>(number >> 24)};
}

std::int32_t NumberAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    // Going through unsigned char keeps a byte such as FF from spreading ones over the higher
    // bytes.
    for (std::size_t i = 0; i < sizeof number; ++i)
        number |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << 8 * i;
    return static_cast<std::int32_t>(number);
}

} // namespace

std::int32_t ChecksumOf(std::string_view payload) {
    return static_cast<std::int32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(payload.data()), payload.size()));
}

std::string PackContainer(std::string_view payload) {
    return std::string(MARKS) + ToBytes(ChecksumOf(payload)) + ToBytes(static_cast<std::int32_t>(payload.size())) +
           std::string(payload);
}

std::optional<std::string_view> UnpackContainer(std::string_view container) {
    if (container.size() < PAYLOAD_OFFSET)
        return std::nullopt;
    const std::int32_t length = NumberAt(container, LENGTH_OFFSET);
    if (length < 0)
        throw std::runtime_error("the save's length is negative");
    // substr stops at the end of the container, so a truncated file yields a shorter payload,
    // which the size check below rejects. Bytes after the payload are ignored.
    const std::string_view payload = container.substr(PAYLOAD_OFFSET, length);
    if (!container.starts_with(MARKS) || std::ssize(payload) != length ||
        ChecksumOf(payload) != NumberAt(container, CHECKSUM_OFFSET))
        return std::nullopt;
    // This is a view into the container's bytes, which have to outlive it.
    return payload;
}

} // namespace com::mirvok::orvanes
