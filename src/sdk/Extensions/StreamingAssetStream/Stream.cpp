/*
 * Builds exact reads and checked seek targets on the primitives that each kind of stream supplies.
 */
#include "sdk/Extensions/StreamingAssetStream/Stream.h"

#include <limits>

namespace com::mirvok::orvanes::ResourceManagement {

std::string Stream::ReadExactly(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::span<char> rest = bytes; !rest.empty();) {
        // One read may give fewer bytes than asked for, so only 0 counts as the end.
        const std::size_t read = Read(rest);
        if (read == 0)
            throw EndOfStreamError();
        rest = rest.subspan(read);
    }
    return bytes;
}

std::int64_t Stream::Resolve(std::int64_t offset, SeekOrigin origin) const {
    std::int64_t base = 0;
    if (origin != SeekOrigin::Begin)
        base = origin == SeekOrigin::End ? Length() : Position();
    // Checked before adding, so that the sum cannot overflow. From base 10, -10 leads to 0 and -11
    // raises.
    if (offset < -base || offset > std::numeric_limits<std::int64_t>::max() - base)
        throw IOError("the position lies outside the stream");
    return base + offset;
}

} // namespace com::mirvok::orvanes::ResourceManagement
