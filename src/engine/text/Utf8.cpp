/*
 * Converts text between UTF-8 and code points. Counting and splitting both go through DecodeUtf8,
 * so they agree with it on what a character is, also where the text is broken.
 */
#include "engine/text/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (auto next = text.begin(); next != text.end();) {
        const auto broken = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, broken, std::back_inserter(characters));
        next = broken;
        if (next != text.end()) {
            characters += U'\uFFFD';
            // Stepping over at least one byte keeps the loop moving, and the continuation bytes
            // behind it join the same U+FFFD: E2 82 before an "A" gives one replacement, not two.
            do
                ++next;
            while (next != text.end() && (*next & 0xC0) == 0x80);
        }
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

bool IsUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::size_t CountCharacters(std::string_view text) {
    return DecodeUtf8(text).size();
}

std::vector<std::string> SplitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char32_t character : DecodeUtf8(text))
        characters.push_back(EncodeUtf8({&character, 1}));
    return characters;
}

} // namespace engine
