#pragma once

#include <string>
#include <string_view>

namespace com::mirvok::orvanes {

/// Standard Base64, padded and on one line.
std::string ToBase64(std::string_view bytes);
/// Skips white space. Raises std::invalid_argument on anything else that is not standard Base64.
std::string FromBase64(std::string_view text);

} // namespace com::mirvok::orvanes
