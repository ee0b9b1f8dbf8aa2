#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text is UTF-8 everywhere, and is counted in characters. A broken sequence counts as the character U+FFFD.

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// Whether the text holds no broken sequence.
bool IsUtf8(std::string_view text);

std::size_t CountCharacters(std::string_view text);
/// Each character as a text of its own.
std::vector<std::string> SplitCharacters(std::string_view text);

} // namespace engine
