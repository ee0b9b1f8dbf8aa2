/*
 * Turns a scene's list of addresses into maps of loaded assets, either on the spot or by download
 * over several frames. Both ways end in Keep, which derives the key and refuses a name already
 * taken in that map. FilesOf picks the map by kind, and its null sends templates and sprites down
 * their own branches. A running download writes the byte count that OnUpdate hands to the progress
 * bar.
 */
#include "Commons/Scripts/BaseAssets/AssetManager.h"

#include "Commons/Scripts/UIAssets/UIProgressBar.h"
#include "engine/assets/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/platform/Http.h"
#include "engine/scene/SceneLoader.h"

namespace {

// With "maps/Town.v2.txt" the key is "Town.v2", and with "book#Page" it is "Page". Without a
// separator, npos + 1 wraps to 0 and the whole address stays; without a dot, substr likewise keeps
// everything.
template <class Asset>
void Keep(std::map<std::string, Asset>& assets, const std::string& address, Asset asset) {
    std::string name = address.substr(address.find_last_of("/#") + 1);
    name = name.substr(0, name.rfind('.'));
    // emplace leaves the first asset in place, so "a/Key" and "b/Key" in one map raise instead of
    // overwriting.
    if (!assets.emplace(name, std::move(asset)).second)
        throw std::invalid_argument("two assets are named " + name);
}

} // namespace

void AssetManager::LoadAssetSetting::Load(Fields& fields) {
    fields.Required("assetAddress", assetAddress);
    fields.Optional("assetType", assetType);
}

void AssetManager::Load(Fields& fields) {
    fields.Optional("loadAssetSettings", loadAssetSettings);
    fields.Optional("uiProgressBar", uiProgressBar);
}

void AssetManager::OnUpdate() {
    if (uiProgressBar && uiProgressBar->Object().IsActive())
        uiProgressBar->CountUp(downloadedBytes);
}

std::map<std::string, std::string>* AssetManager::FilesOf(AssetType type) {
    // In the order of AssetType: a new kind needs its entry at the same position. Text and Csv
    // share a map here, so their names must differ from each other too.
    const std::array<std::map<std::string, std::string>*, 6> files{&objects,   nullptr, nullptr,
                                                                   &materials, &texts,  &texts};
    return files.at(static_cast<std::size_t>(type));
}

void AssetManager::LocalLoadAsset() {
    for (const LoadAssetSetting& setting : loadAssetSettings)
        LoadLocal(setting);
}

void AssetManager::LoadLocal(const LoadAssetSetting& setting) {
    const std::string& address = setting.assetAddress;
    if (auto* files = FilesOf(setting.assetType))
        Keep(*files, address, engine::Assets::Get().LoadText(address));
    else if (setting.assetType == AssetType::Template)
        Keep(gameObjects, address, Ref(engine::SceneLoader::Get().Instantiate(address, World::Get().Root())));
    else if (const engine::Sprite sprite = engine::Sprite::Find(address))
        Keep(textures, address, sprite);
    else
        throw std::invalid_argument("there is no sprite " + address);
}

void AssetManager::PublicLoadAsset() {
    for (const LoadAssetSetting& setting : loadAssetSettings)
        StartRoutine(Download(setting));
}

// The setting is taken by value because the routine outlives the call and reads it again after
// each wait.
Routine AssetManager::Download(LoadAssetSetting setting) {
    auto* files = setting.assetType == AssetType::Csv ? &csvs : FilesOf(setting.assetType);
    if (!files) { // Scene pieces and sprites only ever come baked.
        LoadLocal(setting);
        co_return;
    }

    auto request = engine::Assets::Get().QueryDownloadSize(setting.assetAddress);
    while (!request->Poll())
        co_await NextFrame();
    totalBytes = request->response.contentLength;
    if (uiProgressBar) {
        uiProgressBar->Object().SetActive(true);
        uiProgressBar->Init(static_cast<float>(totalBytes));
    }

    request = engine::Assets::Get().Download(setting.assetAddress);
    // The count is taken after each poll, the last one included, so it ends at the full size of
    // the body.
    for (bool done = false; !done;) {
        co_await NextFrame();
        done = request->Poll();
        downloadedBytes = std::ssize(request->response.body);
    }
    // Hidden before the result is checked, so that a failed download does not leave the bar on the
    // screen.
    if (uiProgressBar)
        uiProgressBar->Object().SetActive(false);
    if (!request->response.Ok())
        throw std::runtime_error(setting.assetAddress + " could not be downloaded: " + request->response.error);
    LogInfo("Asset Downloaded!");
    Keep(*files, setting.assetAddress, std::move(request->response.body));
}
