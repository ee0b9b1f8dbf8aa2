/*
 * Gives static access to one scanned package, held as state for the whole process. Initialize
 * fills that state, and lookups and reads then go through Index, which refuses to work without a
 * scan. Text is decoded by a TextReader, while bundles are loaded straight from the place that a
 * lookup answers.
 */
#include "sdk/Extensions/StreamingAssetStream/StreamingAssetStream.h"

#include "engine/core/World.h"
#include "engine/platform/Host.h"

namespace com::mirvok::orvanes::ResourceManagement {
namespace {

struct Package {
    bool isInitialized = false;
    std::string root;
    std::optional<ApkImpl> index;
} package;

// Clears the flag together with the index, so that the next Initialize scans afresh.
const engine::WhenRunEnds forget([] { package = {}; });

std::string_view NotEmpty(std::string_view path) {
    if (path.empty())
        throw ArgumentError("Empty path", "path");
    return path;
}

} // namespace

void StreamingAssetStream::Initialize() {
    // The flag is set before the scan. If the scan raises, later calls return at once and the
    // index stays empty, so Index goes on raising.
    if (std::exchange(package.isInitialized, true))
        return;
    package.root = engine::Host::Get().info.contentPath;
    package.index.emplace(package.root);
}

const std::string& StreamingAssetStream::Root() {
    return package.root;
}

const ApkImpl& StreamingAssetStream::Index() {
    if (!package.index)
        throw InvalidOperationError("the package has not been scanned");
    return *package.index;
}

std::unique_ptr<Stream> StreamingAssetStream::OpenRead(std::string_view path) {
    return Index().OpenRead(NotEmpty(path));
}

std::string StreamingAssetStream::ReadAllBytes(std::string_view path) {
    return Index().ReadAllBytes(NotEmpty(path));
}

std::vector<std::string> StreamingAssetStream::ReadAllLines(std::string_view path) {
    std::vector<std::string> lines;
    // The reader holds the whole decoded text, so the stream behind it is already gone when the
    // first line is taken.
    for (TextReader reader = OpenText(path); std::optional<std::string> line = reader.ReadLine();)
        lines.push_back(std::move(*line));
    return lines;
}

engine::Bundle StreamingAssetStream::LoadAssetBundle(std::string_view path, std::uint32_t crc) {
    // A bundle is read in place: the loader gets the file to read and the offset at which the
    // bundle starts in it.
    const ReadInfo info = GetInfoOrThrow(path);
    return engine::Bundle::Load(info.readPath, crc, info.offset);
}

std::future<engine::Bundle> StreamingAssetStream::LoadAssetBundleAsync(std::string_view path, std::uint32_t crc) {
    const ReadInfo info = GetInfoOrThrow(path);
    return engine::Bundle::LoadAsync(info.readPath, crc, info.offset);
}

} // namespace com::mirvok::orvanes::ResourceManagement
