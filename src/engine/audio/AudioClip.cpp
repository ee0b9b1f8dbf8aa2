/*
 * Ties a clip to an .ogg file under the asset root and works out its length from the raw bytes.
 * Construction checks that the file exists; Length opens it anew at each call and reads one span
 * at either end. A file that yields no length goes into a set shared by all clips, so its error is
 * logged once.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

std::string ReadSpan(std::ifstream& file, std::streamoff start, std::streamoff count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    file.seekg(start).read(bytes.data(), count);
    return bytes;
}

/// The little-endian number that stands `offset` bytes after a mark found at `mark`, or 0.
double NumberAfter(const std::string& bytes, std::size_t mark, std::size_t offset, std::size_t width) {
    // The npos test comes first, since adding to npos would wrap round to a small index.
    if (mark == std::string::npos || mark + offset + width > bytes.size())
        return 0;
    std::uint64_t number = 0;
    // Runs from the highest byte down: 44 AC 00 00 gives 0xAC44, or 44100. The unsigned cast keeps
    // 0xAC from spreading its sign over the higher bits.
    for (std::size_t index = width; index-- > 0;)
        number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + index]);
    return static_cast<double>(number);
}

/// The files that have been logged as unreadable in this run.
std::set<std::filesystem::path>& Unreadable() {
    static std::set<std::filesystem::path> files;
    return files;
}

const WhenRunEnds forget([] { Unreadable().clear(); });

} // namespace

AudioClip::AudioClip(std::string address) : address(std::move(address)) {
    // The parameter has been moved from and hides the member, hence this->address in the message.
    if (!std::filesystem::is_regular_file(File()))
        throw std::runtime_error("there is no sound \"" + this->address + "\"");
}

std::filesystem::path AudioClip::File() const {
    return Assets::Get().Root() / "audio" / (address + ".ogg");
}

// The first page names the sample rate and the last one counts the samples, so nothing needs decoding.
double AudioClip::Length() const {
    constexpr std::streamoff FIRST_PAGE = 58;
    constexpr std::streamoff LARGEST_PAGE = 65307;
    std::ifstream file(File(), std::ios::binary | std::ios::ate);
    // A file that did not open gives -1 here and is then treated as empty.
    const std::streamoff size = std::max<std::streamoff>(file.tellg(), 0);
    const std::streamoff tailSize = std::min(size, LARGEST_PAGE);
    const std::string head = ReadSpan(file, 0, std::min(size, FIRST_PAGE));
    const std::string tail = ReadSpan(file, size - tailSize, tailSize);

    const double rate = NumberAfter(head, head.find("\1vorbis"), 12, 4);
    // The explicit 5 keeps the zero byte, at which a plain literal would end. With 96000 samples
    // at a rate of 48000 the length is 2 seconds.
    const double samples = NumberAfter(tail, tail.rfind(std::string_view("OggS\0", 5)), 6, 8);
    if (rate != 0 && samples != 0)
        return samples / rate;
    if (Unreadable().insert(File()).second)
        LogError("{} is not an Ogg Vorbis sound, so it plays as silence", File().string());
    return 0;
}

void Decode(const Field& field, AudioClip& out) {
    const std::string& address = field.Text();
    try {
        out = AudioClip(address);
    } catch (const std::runtime_error& error) {
        field.value.Fail(error.what());
    }
}

} // namespace engine
