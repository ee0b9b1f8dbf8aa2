#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace com::mirvok::orvanes {

/// Orders keys so that those which differ only in the case of ASCII letters are the same key.
struct IgnoringCase {
    using is_transparent = void;

    bool operator()(std::string_view left, std::string_view right) const {
        const auto upper = [](unsigned char byte) { return std::toupper(byte); };
        return std::ranges::lexicographical_compare(left, right, {}, upper, upper);
    }
};

} // namespace com::mirvok::orvanes
