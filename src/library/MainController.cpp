/*
 * Loads the five text assets by callback and keeps them in static state for the whole run. The
 * load ends in one of two flags: complete once all texts have arrived, or failed as soon as one is
 * missing.
 */
#include "library/MainController.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Host.h"

namespace {

// Static members outlive a run in the same process, so without this a second run would find the
// load already begun.
const engine::WhenRunEnds forget([] {
    MainController::isHintLoadType = MainController::isSerifLoadType = MainController::isSetupLoadType =
        MainController::LoadType::Local;
    MainController::APPLY_CHECK = MainController::assetBundleComplete = MainController::assetBundleFailed = false;
    MainController::LOADFILECOUNT = 0;
    MainController::myresources.reset();
});

} // namespace

void MainController::loadResource() {
    if (myresources)
        return;
    // Marks the load as begun and gives the callbacks a map to fill, so it precedes the requests.
    myresources.emplace();
    for (const std::string key : {"HINT", "OBJECTDATA", "PROGRESS", "SAVEDATA", "STAGE"})
        engine::Assets::Get().LoadTextLater(&World::Get().Root(), AssetName(key),
                                            [key](auto text) { OnTextAssetLoaded(std::move(text), key); });
}

void MainController::OnTextAssetLoaded(std::optional<std::string> text, const std::string& key) {
    if (!text) {
        // A missing text is not counted, so the count cannot reach 5 and the complete flag stays
        // false.
        assetBundleFailed = true;
        ReportBrokenData(AssetName(key) + " is missing");
        return;
    }
    myresources->emplace(key, std::move(*text));
    if (++LOADFILECOUNT == LOADFILENUM) {
        assetBundleComplete = true;
        LOADFILECOUNT = 0;
    }
}

const std::string& MainController::Resource(const std::string& key) {
    if (!myresources || !myresources->contains(key))
        throw std::out_of_range(AssetName(key) + " is not loaded");
    return myresources->at(key);
}

void MainController::ReportBrokenData(const std::string& reason) {
    LogError("{}", reason);
    Host::Get().FailForDamagedContent(reason);
}
