#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The pieces between the separators, empty ones included; there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement);
/// The text without any of `characters` at either end.
std::string Trim(std::string_view text, std::string_view characters = " \t\r\n");

/// White space around the number is allowed.
std::optional<int> ParseInt(std::string_view text);
/// "True" or "False" in any letter case, with any white space around it.
std::optional<bool> ParseBool(std::string_view text);
