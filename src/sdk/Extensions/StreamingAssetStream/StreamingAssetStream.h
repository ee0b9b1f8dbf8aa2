#pragma once

#include "engine/assets/Bundle.h"
#include "sdk/Extensions/StreamingAssetStream/ApkImpl.h"
#include "sdk/Extensions/StreamingAssetStream/TextReader.h"

namespace com::mirvok::orvanes::ResourceManagement {

/// Reads the files that an Android application carries in its own package, in place. See ApkImpl for what is found.
/// Until Initialize has succeeded, everything else raises InvalidOperationError. For one thread at a time.
class StreamingAssetStream {
public:
    /// Scans the package, which is what the host gives as its content path. Only the first call of a run tries.
    static void Initialize();
    static const std::string& Root();

    static bool FileExists(std::string_view path) { return Index().TryGetInfo(path).has_value(); }
    static bool DirectoryExists(std::string_view path) { return Index().DirectoryExists(path); }
    static ReadInfo GetInfoOrThrow(std::string_view path) {
        if (std::optional<ReadInfo> info = Index().TryGetInfo(path))
            return *info;
        ThrowFileNotFound(path);
    }
    /// Raises FileNotFoundError for that path, as every read of a missing file does.
    [[noreturn]] static void ThrowFileNotFound(std::string_view path) { throw FileNotFoundError(std::string(path)); }
    static std::vector<std::string> GetFiles(std::string_view path, std::string_view searchPattern = "",
                                             SearchOption searchOption = SearchOption::TopDirectoryOnly) {
        return Index().GetFiles(path, searchPattern, searchOption);
    }

    static std::unique_ptr<Stream> OpenRead(std::string_view path);
    static TextReader OpenText(std::string_view path) { return TextReader(*OpenRead(path)); }
    static std::string ReadAllBytes(std::string_view path);
    static std::string ReadAllText(std::string_view path) { return OpenText(path).ReadToEnd(); }
    static std::vector<std::string> ReadAllLines(std::string_view path);

    static engine::Bundle LoadAssetBundle(std::string_view path, std::uint32_t crc = 0);
    static std::future<engine::Bundle> LoadAssetBundleAsync(std::string_view path, std::uint32_t crc = 0);

private:
    static const ApkImpl& Index();
};

} // namespace com::mirvok::orvanes::ResourceManagement
