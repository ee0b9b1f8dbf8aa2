#pragma once

#include "sdk/Extensions/StreamingAssetStream/Stream.h"

#include <optional>

namespace com::mirvok::orvanes::ResourceManagement {

/// Gives the rest of a stream as UTF-8. It is taken to be UTF-8 unless a byte-order mark says UTF-16 or UTF-32; what is
/// not valid in its encoding becomes U+FFFD.
class TextReader {
public:
    explicit TextReader(Stream& stream);

    std::string ReadToEnd();
    /// Without its CR LF, LF or CR; nothing after the last line.
    std::optional<std::string> ReadLine();

private:
    std::string text;
    std::size_t position = 0;
};

} // namespace com::mirvok::orvanes::ResourceManagement
