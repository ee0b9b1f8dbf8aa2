/*
 * Cuts a text into characters and bracketed tags, and tells from each tag's wording what it does.
 * Typing walks these tokens one by one, while FinishedText joins the shown ones at once, so both
 * arrive at the same text.
 */
#include "Commons/Scripts/TextAssets/TextMarkup.h"

#include "Commons/Scripts/Utility/Strings.h"
#include "engine/text/Utf8.h"

#include <charconv>

namespace {

using Kind = TextToken::Kind;

constexpr std::string_view GIMMIC_TAG = "[gimmic=";

Kind KindOfTag(std::string_view tag) {
    if (tag.front() == '<')
        return Kind::Format;
    if (Contains(tag, "[speed="))
        return Kind::Speed;
    if (Contains(tag, "[/speed"))
        return Kind::SpeedEnd;
    return Contains(tag, GIMMIC_TAG) ? Kind::Gimmic : Kind::Dropped;
}

} // namespace

float TextToken::Delay() const {
    std::string number = text;
    // Keeps digits and dots only, so "[speed=0.05]" leaves 0.05 and a minus sign is lost. An empty
    // number, or one such as 1.2.3 that does not parse to its end, gives 0.
    std::erase_if(number, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    float seconds = 0;
    const char* const end = number.data() + number.size();
    return std::from_chars(number.data(), end, seconds).ptr == end ? seconds : 0;
}

std::string TextToken::GimmicName() const {
    return ReplaceAll(ReplaceAll(text, GIMMIC_TAG, ""), "]", "");
}

std::vector<TextToken> Tokenize(std::string_view text) {
    // Works on whole code points, so that a character of several bytes is never typed in pieces.
    const std::u32string characters = engine::DecodeUtf8(text);
    std::vector<TextToken> tokens;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const bool opens = rest.front() == U'<' || rest.front() == U'[';
        const std::size_t close = opens ? rest.find(rest.front() == U'<' ? U'>' : U']') : std::u32string_view::npos;
        // A closed tag is at least two long, even "[]", so a length of 1 always means a character.
        // "a[speed=0.05]b" gives the lengths 1, 12 and 1.
        const std::size_t length = close == std::u32string_view::npos ? 1 : close + 1;
        std::string written = engine::EncodeUtf8(rest.substr(0, length));
        const Kind kind = length == 1 ? Kind::Character : KindOfTag(written);
        tokens.push_back({kind, std::move(written)});
        rest.remove_prefix(length);
    }
    return tokens;
}

std::string FinishedText(std::string_view text) {
    std::string finished;
    for (const std::string& part : Split(text, "#n")) {
        for (const TextToken& token : Tokenize(part))
            if (token.IsShown())
                finished += token.text;
        finished += '\n';
    }
    // Removes the break after the last part. Split must therefore return at least one part, even
    // for an empty text.
    finished.pop_back();
    return finished;
}
