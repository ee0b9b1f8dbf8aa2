#include "sdk/Extensions/StreamingAssetStream/ApkImpl.h"

#include "sdk/Extensions/StreamingAssetStream/FileStream.h"
#include "sdk/Extensions/StreamingAssetStream/PathUtil.h"
#include "sdk/Extensions/StreamingAssetStream/ReadOnlyStream.h"
#include "sdk/Extensions/StreamingAssetStream/ZipRecords.h"

#include <algorithm>
#include <limits>
#include <regex>

namespace com::mirvok::orvanes::ResourceManagement {

ApkImpl::ApkImpl(std::string apkPath) : root(std::move(apkPath)) {
    FileStream stream(root);
    if (!stream.CanSeek())
        throw ArgumentError("");
    ReadCentralDirectory(stream);
    // An entry whose bytes would run past the end is kept: reading it fails, and only it.
    for (Entry& entry : entries) {
        stream.Seek(entry.part.offset);
        if (!ZipLocalFileHeader::TrySkipBlock(stream))
            throw ZipArchiveException("Local file header corrupt");
        entry.part.offset = stream.Position();
    }
}

void ApkImpl::ReadCentralDirectory(Stream& stream) try {
    const auto [expectedCount, start] = ZipArchiveUtils::ReadEndOfCentralDirectory(stream);
    stream.Seek(start);
    std::int64_t count = 0;
    for (; const auto header = ZipCentralDirectoryFileHeader::TryReadBlock(stream); ++count) {
        const std::string& name = header->Filename;
        if (!header->IsStored() || !name.starts_with("assets/") || name.starts_with("assets/bin/") ||
            name.ends_with('/'))
            continue;
        const std::string path = name.substr(name.find('/'));
        Entry entry{path,
                    PathUtil::Folded(path),
                    {header->UncompressedSize, header->RelativeOffsetOfLocalHeader, header->Crc32}};
        const auto place = LowerBound(entry.foldedPath);
        if (place != entries.end() && place->foldedPath == entry.foldedPath)
            throw InvalidOperationError("Paths duplicate! " + name);
        entries.insert(place, std::move(entry));
    }
    if (count != expectedCount)
        throw ZipArchiveException("Number of entries does not match");
} catch (const EndOfStreamError&) {
    std::throw_with_nested(ZipArchiveException("CentralDirectoryInvalid"));
}

ApkImpl::Entries::const_iterator ApkImpl::LowerBound(const std::wstring& foldedPath) const {
    return std::ranges::lower_bound(entries, foldedPath, {}, &Entry::foldedPath);
}

std::optional<ReadInfo> ApkImpl::TryGetInfo(std::string_view path) const {
    const std::wstring wanted = PathUtil::Folded(PathUtil::NormalizeRelativePath(path));
    const auto entry = LowerBound(wanted);
    if (entry == entries.end() || entry->foldedPath != wanted)
        return std::nullopt;
    return ReadInfo{entry->part, root};
}

ReadInfo ApkImpl::GetInfoOrThrow(std::string_view path) const {
    if (std::optional<ReadInfo> info = TryGetInfo(path))
        return *info;
    throw FileNotFoundError(std::string(path));
}

std::span<const ApkImpl::Entry> ApkImpl::BelowInAnyCase(const std::string& directory) const {
    const std::wstring folded = PathUtil::Folded(directory);
    const auto first = LowerBound(folded);
    const auto last =
        std::find_if(first, entries.end(), [&](const Entry& entry) { return !entry.foldedPath.starts_with(folded); });
    return {first, last};
}

bool ApkImpl::DirectoryExists(std::string_view path) const {
    const std::string directory = PathUtil::NormalizeRelativePath(path, true);
    return std::ranges::any_of(BelowInAnyCase(directory),
                               [&](const Entry& entry) { return entry.path.starts_with(directory); });
}

std::vector<std::string> ApkImpl::GetFiles(std::string_view path, std::string_view searchPattern,
                                           SearchOption searchOption) const {
    const std::string directory = PathUtil::NormalizeRelativePath(path, true);
    if (!DirectoryExists(directory))
        throw DirectoryNotFoundError();

    // The library's usual matcher recurses for every character, and a name may have 65,535.
    const std::wregex pattern(PathUtil::Folded(PathUtil::WildcardToRegex(searchPattern.empty() ? "*" : searchPattern)),
                              std::regex::ECMAScript | std::regex_constants::__polynomial);
    std::string prefix = PathUtil::FixTrailingDirectorySeparators(path);
    if (prefix == "/")
        prefix.clear();

    std::vector<std::string> files;
    for (const Entry& entry : BelowInAnyCase(directory)) {
        if (!entry.path.starts_with(directory))
            continue;
        const std::string below = entry.path.substr(directory.size());
        const std::size_t nameStart = below.rfind('/') + 1;
        if ((nameStart == 0 || searchOption == SearchOption::AllDirectories) &&
            std::regex_match(PathUtil::Folded(below.substr(nameStart)), pattern))
            files.push_back(PathUtil::CombineSlash(prefix, below));
    }
    return files;
}

std::unique_ptr<Stream> ApkImpl::OpenRead(std::string_view path) const {
    const ReadInfo info = GetInfoOrThrow(path);
    const auto package = std::make_shared<FileStream>(info.readPath);
    // An entry that claims more than the package holds fails here, before a reader makes room for what it claims.
    if (info.size > package->Length() - info.offset)
        throw EndOfStreamError();
    return std::make_unique<ReadOnlyStream>(package, info.offset, info.size, false);
}

std::string ApkImpl::ReadAllBytes(std::string_view path) const {
    const std::unique_ptr<Stream> stream = OpenRead(path);
    if (stream->Length() > std::numeric_limits<std::int32_t>::max())
        throw IOError();
    return stream->ReadExactly(static_cast<std::size_t>(stream->Length()));
}

} // namespace com::mirvok::orvanes::ResourceManagement
