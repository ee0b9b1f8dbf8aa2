/*
 * Turns marked-up UTF-8 into a flat list of styled glyphs. ReadRichText walks the decoded
 * characters and offers each bracketed stretch to OpenTags, which keeps a stack each for size,
 * weight and colour; the tops of the stacks style the next character.
 */
#include "engine/text/RichText.h"

#include "engine/core/Fields.h"
#include "engine/text/Utf8.h"

#include <charconv>

namespace engine {
namespace {

constexpr float LARGEST_SIZE = 1000;

/// The tags that are open at some point of a text. Closing one that is not open does nothing.
class OpenTags {
public:
    // The bottom entry of each stack is the base style. Close never pops it, so back() and front()
    // are valid throughout.
    explicit OpenTags(const TextStyle& style) : sizes{style.fontSize}, bolds{style.bold} {}

    TextLayout::Glyph Style(char32_t character) const { return {character, sizes.back(), bolds.back(), colors.back()}; }

    /// Takes what stands between the brackets, and answers whether that is a tag.
    bool Apply(std::string_view tag) {
        if (tag == "b")
            return Open(bolds, std::optional(true));
        if (tag.starts_with("color="))
            return Open(colors, ParseColor(tag.substr(6)));
        if (tag.starts_with("size="))
            return Open(sizes, ParseSize(tag.substr(5)));
        // A closing tag counts as a tag even when nothing is open, so it vanishes from the text
        // instead of being shown.
        return tag == "/b" ? Close(bolds) : tag == "/color" ? Close(colors) : tag == "/size" && Close(sizes);
    }

private:
    static bool Open(auto& stack, const auto& value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack) {
        if (stack.size() > 1)
            stack.pop_back();
        return true;
    }

    std::optional<float> ParseSize(std::string_view text) const {
        float size = 0;
        // If no number can be read, size stays 0 and the range test below refuses it. Whatever
        // follows the number is the unit, so "40px" is refused too.
        const std::string_view unit(std::from_chars(text.begin(), text.end(), size).ptr, text.end());
        if (unit == "%")
            size *= sizes.front() / 100;
        const bool valid = (unit.empty() || unit == "%") && size > 0 && size <= LARGEST_SIZE;
        return valid ? std::optional(size) : std::nullopt;
    }

    std::vector<float> sizes;
    std::vector<bool> bolds;
    std::vector<std::optional<Color>> colors{std::nullopt};
};

} // namespace

std::vector<TextLayout::Glyph> ReadRichText(std::string_view text, const TextStyle& style) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<TextLayout::Glyph> glyphs;
    OpenTags tags(style);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::size_t end = characters[i] == U'<' ? characters.find(U'>', i) : std::u32string::npos;
        // A refused tag yields only its "<" as a glyph, and reading goes on with the next
        // character. So "<<b>" shows one "<" and then turns bold.
        if (end != std::u32string::npos && tags.Apply(EncodeUtf8(characters.substr(i + 1, end - i - 1))))
            i = end;
        else
            glyphs.push_back(tags.Style(characters[i]));
    }
    return glyphs;
}

} // namespace engine
