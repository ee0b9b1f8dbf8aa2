#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace com::mirvok::orvanes {

// A save file is "SAVE", "DATA", the payload's CRC-32, its length, and the payload. Both numbers are signed, 32 bits
// wide and little-endian.

std::int32_t ChecksumOf(std::string_view payload);
std::string PackContainer(std::string_view payload);
/// The payload within `container`, or nothing if the marks, the length or the checksum do not fit. Raises on a negative
/// length.
std::optional<std::string_view> UnpackContainer(std::string_view container);

} // namespace com::mirvok::orvanes
