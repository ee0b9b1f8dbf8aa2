#pragma once

#include <string>
#include <string_view>

namespace com::mirvok::orvanes::ResourceManagement {

/// Paths inside the package. They are UTF-8.
struct PathUtil {
    /// The path from the root, with a leading slash and without ".", ".." or doubled slashes. Raises ArgumentError for
    /// an empty one, and IOError for one that climbs out of the root or has an invalid character.
    static std::string NormalizeRelativePath(std::string_view relative, bool forceTrailingSlash = false);

    /// A regular expression for the whole of a name, from a pattern with "*" and "?".
    static std::string WildcardToRegex(std::string_view pattern);
    /// Leaves one of several separators at the end.
    static std::string FixTrailingDirectorySeparators(std::string_view path);
    static std::string CombineSlash(std::string_view a, std::string_view b);

    static bool IsDirectorySeparator(char c) { return c == '/' || c == '\\'; }
    static bool IsValidCharacter(char c);

    /// In upper case, character by character: equal for texts that differ only in case.
    static std::wstring Folded(std::string_view text);
};

} // namespace com::mirvok::orvanes::ResourceManagement
