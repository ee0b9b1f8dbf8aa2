#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/platform/Http.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

/// The baked content, by address. A text asset's address is its path under data/, with its ending; an address that
/// is a web address names an asset that has to be downloaded.
class Assets : public Service<Assets> {
public:
    explicit Assets(std::filesystem::path root) : root(std::move(root)) {}

    const std::filesystem::path& Root() const { return root; }

    /// The text without its byte-order mark, or nothing when there is no such asset.
    std::optional<std::string> FindText(const std::string& address) const;
    /// The same, but raises if there is none.
    std::string LoadText(const std::string& address) const;
    /// Hands the result of FindText to `done` in the next frame, unless `owner` is gone by then.
    void LoadTextLater(const Tracked* owner, const std::string& address,
                       std::function<void(std::optional<std::string>)> done) const;

    /// The bytes of a file that ships as it is under package/, or nothing.
    std::optional<std::string> ReadPackageFile(const std::string& name) const;

    /// Asks how much Download would transfer. The answer is the response's `contentLength`: 0 for a baked asset.
    std::unique_ptr<HttpRequest> QueryDownloadSize(const std::string& address) const;
    /// Fetches an asset, baked or remote. The response's `body` grows as it arrives.
    std::unique_ptr<HttpRequest> Download(const std::string& address) const;

private:
    std::filesystem::path root;
};

} // namespace engine
