#pragma once

#include <string>
#include <vector>

namespace headless {

/// The argument vector that `posix_spawn` and `exec` take: pointers into `texts`, ended by a null pointer.
/// It stays valid while `texts` is neither resized nor destroyed.
inline std::vector<char*> ArgumentPointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace headless
