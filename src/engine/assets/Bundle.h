#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>

namespace engine {

/// A block of content inside a larger file: its length as four little-endian bytes, and then that many bytes.
struct Bundle {
    std::string bytes;

    /// `crc` is the CRC-32 that the bytes must have, or 0 for no check. Throws std::runtime_error.
    static Bundle Load(const std::filesystem::path& file, std::uint32_t crc, std::int64_t offset);
    /// The same, off the frame loop.
    static std::future<Bundle> LoadAsync(const std::filesystem::path& file, std::uint32_t crc, std::int64_t offset);
};

} // namespace engine
