/*
 * Turns path texts into one canonical form and builds the patterns and keys to compare them by.
 * Nothing here touches the file system or keeps state, so a normalized path may name nothing that
 * exists. Backslashes count as separators only when paths are joined or trimmed; normalizing
 * splits at "/" alone.
 */
#include "sdk/Extensions/StreamingAssetStream/PathUtil.h"

#include "engine/text/Utf8.h"
#include "sdk/Extensions/Errors.h"

#include <algorithm>
#include <locale>

namespace com::mirvok::orvanes::ResourceManagement {

std::string PathUtil::NormalizeRelativePath(std::string_view relative, bool forceTrailingSlash) {
    if (relative.empty())
        throw ArgumentError("Empty or null", "relative");
    // Three characters at least, so a bare pair of quotes is not stripped to nothing but fails the
    // character check below.
    const bool quoted = relative.size() >= 3 && relative.front() == '"' && relative.back() == '"';
    std::string_view rest = quoted ? relative.substr(1, relative.size() - 2) : relative;

    std::string path = "/";
    for (bool last = false; !last;) {
        const std::string_view segment = rest.substr(0, rest.find('/'));
        // Without a further slash the segment is all that is left. "a/" ends with an empty
        // segment, which adds nothing.
        last = segment.size() == rest.size();
        rest.remove_prefix(last ? 0 : segment.size() + 1);
        if (!std::ranges::all_of(segment, IsValidCharacter))
            throw IOError("Invalid characters:" + std::string(relative));
        if (segment == "..") {
            if (path == "/")
                throw IOError("AAA");
            // The path ends in a slash here, so the search starts before it: "/a/b/" is cut to
            // "/a/".
            path.resize(path.rfind('/', path.size() - 2) + 1);
        } else if (!segment.empty() && segment != ".") {
            path.append(segment).append(!last || forceTrailingSlash ? "/" : "");
        }
    }
    return path;
}

std::string PathUtil::WildcardToRegex(std::string_view pattern) {
    std::string regex = "^";
    for (const char c : pattern) {
        if (c == '*' || c == '?')
            regex += c == '*' ? ".*" : ".";
        else if (std::string_view(R"(\^$.|+()[]{})").find(c) != std::string_view::npos)
            regex += {'\\', c};
        else
            regex += c;
    }
    // The anchors make the whole name match: "*.txt" becomes "^.*\.txt$".
    return regex + '$';
}

std::string PathUtil::FixTrailingDirectorySeparators(std::string_view path) {
    // For separators alone nothing is found, and npos + 1 wraps to 0: "//" becomes "/". An empty
    // path is returned before its last character is asked for.
    const std::size_t end = path.find_last_not_of("/\\") + 1;
    return end == path.size() ? std::string(path) : std::string(path.substr(0, end)) + path.back();
}

std::string PathUtil::CombineSlash(std::string_view a, std::string_view b) {
    if (a.empty() || b.starts_with('/'))
        return std::string(b);
    return std::string(a).append(b.empty() || IsDirectorySeparator(a.back()) ? "" : "/").append(b);
}

bool PathUtil::IsValidCharacter(char c) {
    // The cast keeps the bytes of multi-byte UTF-8 characters valid; as a signed char they would
    // be negative and fail the comparison.
    return static_cast<unsigned char>(c) >= 0x20 && std::string_view(R"("<>|*:?)").find(c) == std::string_view::npos;
}

std::wstring PathUtil::Folded(std::string_view text) {
    static const std::locale unicode("C.UTF-8");
    std::wstring folded;
    for (const char32_t character : engine::DecodeUtf8(text))
        folded += std::toupper(static_cast<wchar_t>(character), unicode);
    return folded;
}

} // namespace com::mirvok::orvanes::ResourceManagement
