#pragma once

#include "sdk/Extensions/StreamingAssetStream/Stream.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace com::mirvok::orvanes::ResourceManagement {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

/// Where an entry's bytes lie in the package. The checksum is carried and never verified.
struct PartInfo {
    std::int64_t size;
    std::int64_t offset;
    std::uint32_t crc32;
};

struct ReadInfo : PartInfo {
    std::string readPath;
};

/// The index of one package: every file under "assets/", but for "assets/bin/", whose bytes lie in it as they are.
/// Paths are relative to "assets/". Files are found in any letter case, and directories only in their own.
class ApkImpl {
public:
    /// Scans the package. Raises ZipArchiveException if it is damaged.
    explicit ApkImpl(std::string apkPath);

    std::optional<ReadInfo> TryGetInfo(std::string_view path) const;
    ReadInfo GetInfoOrThrow(std::string_view path) const;
    bool DirectoryExists(std::string_view path) const;
    /// The results begin with `path` as it was given. The pattern may hold "*" and "?", and ignores case.
    std::vector<std::string> GetFiles(std::string_view path, std::string_view searchPattern,
                                      SearchOption searchOption) const;

    /// Each stream has a handle of its own on the package. Raises EndOfStreamError for an entry that runs past its end.
    std::unique_ptr<Stream> OpenRead(std::string_view path) const;
    std::string ReadAllBytes(std::string_view path) const;

private:
    struct Entry {
        /// With a leading slash.
        std::string path;
        std::wstring foldedPath;
        PartInfo part;
    };
    using Entries = std::vector<Entry>;

    void ReadCentralDirectory(Stream& stream);
    /// The entries below the directory in any letter case, which lie together in the index. Those below it in its own
    /// case are among them, in any order with the rest. `directory` is normalised and ends in a slash.
    std::span<const Entry> BelowInAnyCase(const std::string& directory) const;
    Entries::const_iterator LowerBound(const std::wstring& foldedPath) const;

    std::string root;
    /// Sorted by `foldedPath`, which is unique.
    Entries entries;
};

} // namespace com::mirvok::orvanes::ResourceManagement
