/*
 * Cuts, replaces, trims and parses short texts, reading through views and returning owned strings;
 * the parsers trim first and report bad input as an empty optional.
 */
#include "Commons/Scripts/Utility/Strings.h"

#include <cctype>
#include <charconv>

// The loop advances by the separator's length, so the separator must not be empty. "a,,b" cut at
// "," gives "a", "" and "b".
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

// The search resumes behind each match, so replaced text is not searched again: "aaa" with "aa"
// turned into "b" gives "ba".
std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    for (auto end = text.find(part); end != std::string_view::npos; end = text.find(part)) {
        result.append(text.substr(0, end)).append(replacement);
        text.remove_prefix(end + part.size());
    }
    return result.append(text);
}

std::string Trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return "";
    return std::string(text.substr(first, text.find_last_not_of(characters) + 1 - first));
}

std::optional<int> ParseInt(std::string_view text) {
    const std::string digits = Trim(text);
    const char* const end = digits.data() + digits.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // from_chars stops at the first foreign character, so "12px" fails on `stop`; an empty text
    // and a number too large for int fail on `error`.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

std::optional<bool> ParseBool(std::string_view text) {
    std::string word = Trim(text);
    // tolower is undefined for most negative values, hence the cast to unsigned char.
    for (char& letter : word)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}
