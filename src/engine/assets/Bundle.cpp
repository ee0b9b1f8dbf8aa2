/*
 * Reads a length-prefixed block from a file, checking its length and, if asked, its CRC-32 before
 * handing it out.
 */
#include "engine/assets/Bundle.h"

#include <zlib.h>

#include <fstream>

namespace engine {

Bundle Bundle::Load(const std::filesystem::path& file, std::uint32_t crc, std::int64_t offset) {
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(offset);
    // Lowest byte first: the bytes 10 02 00 00 in hexadecimal make 0x210, or 528.
    std::uint32_t length = 0;
    for (int shift = 0; shift < 32; shift += 8)
        length |= static_cast<std::uint32_t>(stream.get()) << shift;

    Bundle bundle;
    // Compared with what is left of the file before resizing, so a damaged length cannot demand up
    // to 4 GB. The stream is tested first because tellg gives -1 once it has failed.
    const bool fits = stream && length <= file_size(file) - static_cast<std::uintmax_t>(stream.tellg());
    bundle.bytes.resize(fits ? length : 0);
    if (!fits || !stream.read(bundle.bytes.data(), length))
        throw std::runtime_error(file.string() + " holds no bundle at " + std::to_string(offset));
    if (crc != 0 && crc != crc32(0, reinterpret_cast<const Bytef*>(bundle.bytes.data()), length))
        throw std::runtime_error(file.string() + " holds a damaged bundle at " + std::to_string(offset));
    return bundle;
}

// An error from Load is raised by the future's get(). Destroying the future waits for the read to
// finish.
std::future<Bundle> Bundle::LoadAsync(const std::filesystem::path& file, std::uint32_t crc, std::int64_t offset) {
    return std::async(std::launch::async, Load, file, crc, offset);
}

} // namespace engine
