/*
 * Maps addresses to files under the content root or passes them on as web addresses. Text is read
 * directly from data/, while size queries and downloads give an HttpRequest for baked and remote
 * assets alike, so callers need not tell them apart.
 */
#include "engine/assets/Assets.h"

#include "engine/core/World.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

bool IsRemote(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

} // namespace

std::optional<std::string> Assets::FindText(const std::string& address) const {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    auto text = ReadFile(root / "data" / address);
    // Removed so that a reader of the text does not meet the mark as its first character. An empty
    // file stays an empty text, which is distinct from nothing.
    if (text && text->starts_with(BYTE_ORDER_MARK))
        text->erase(0, BYTE_ORDER_MARK.size());
    return text;
}

std::string Assets::LoadText(const std::string& address) const {
    if (auto text = FindText(address))
        return std::move(*text);
    throw std::runtime_error("there is no text asset \"" + address + "\"");
}

void Assets::LoadTextLater(const Tracked* owner, const std::string& address,
                           std::function<void(std::optional<std::string>)> done) const {
    // The file is read when the posted task runs, not now. The task holds `this`, so the Assets
    // must still exist then.
    World::Get().Post(owner, [this, address, done = std::move(done)] { done(FindText(address)); });
}

std::optional<std::string> Assets::ReadPackageFile(const std::string& name) const {
    return ReadFile(root / "package" / name);
}

std::unique_ptr<HttpRequest> Assets::QueryDownloadSize(const std::string& address) const {
    return IsRemote(address) ? Http::Get().Fetch(address, HttpMethod::Head) : Http::Answered({});
}

std::unique_ptr<HttpRequest> Assets::Download(const std::string& address) const {
    // A baked "story.txt" becomes the absolute path of data/story.txt under the root, and Fetch
    // takes that in place of a web address.
    return Http::Get().Fetch(IsRemote(address) ? address : std::filesystem::absolute(root / "data" / address).string());
}

} // namespace engine
