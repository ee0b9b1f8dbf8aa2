/*
 * Opens zoom views by moving them onto the page and closes them by moving them back to where they
 * waited. The stack of names, with nowUp and prevUp kept in step with its top two, decides what
 * Back uncovers. Init must run first, as it records the views and their waiting places.
 */
#include "Commons/Scripts/Game2DAssets/GameUpscreen.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Camera.h"

void GameUpscreen::Load(Fields& fields) {
    ScreenContainer::Load(fields);
    fields.Required("upCamera", upCamera);
}

void GameUpscreen::Init() {
    blocker = FindBlocker();
    for (const auto& child : Object().Children())
        if (child.get() != blocker.Get()) {
            // The two lists run in parallel: the same index means the same view. Init must run
            // only once, while all views still wait.
            upObjects.emplace_back(*child);
            upPositions.push_back(child->WorldPosition());
        }
}

SceneObject* GameUpscreen::FindView(const std::string& upName) const {
    const auto found = std::ranges::find_if(upObjects, [&](const auto& view) { return view->name == upName; });
    return found == upObjects.end() ? nullptr : found->Get();
}

void GameUpscreen::UpscreenEnable(const std::string& upName) {
    // The view keeps its own z, and with it its depth among layered views.
    if (SceneObject* view = FindView(upName))
        view->SetWorldPosition({Vec2(Object().position), view->WorldPosition().z});
}

void GameUpscreen::UpscreenDisable(const std::string& upName) {
    if (SceneObject* view = FindView(upName)) {
        const auto index = std::ranges::find(upObjects, Ref(view)) - upObjects.begin();
        view->SetWorldPosition(upPositions[static_cast<std::size_t>(index)]);
    }
}

void GameUpscreen::Show(const std::string& upName) {
    UpscreenDisable(nowUp);
    ShowLayer(upName);
}

void GameUpscreen::ShowLayer(const std::string& upName) {
    UpscreenEnable(upName);
    upList.push_back(upName);
    // Read from the list's own copy, because upName may refer to nowUp, which exchange moves out
    // of first.
    prevUp = std::exchange(nowUp, upList.back());
}

void GameUpscreen::Change(const std::string& upName) {
    UpscreenDisable(nowUp);
    UpscreenEnable(upName);
    // Needs a view on the stack: with none, the index wraps round and at() raises. prevUp stays,
    // as the view below is the same.
    nowUp = upList.at(upList.size() - 1) = upName;
}

void GameUpscreen::Back() {
    UpscreenDisable(nowUp);
    UpscreenEnable(prevUp);
    if (!upList.empty())
        upList.pop_back();
    // From A, B, C the pop leaves A, B, so nowUp becomes B and prevUp A. One more Back leaves A
    // with an empty prevUp.
    nowUp = std::exchange(prevUp, upList.size() > 1 ? upList[upList.size() - 2] : "");
}

void GameUpscreen::Close() {
    // Every view in sight, not only the top one nor only those on the stack: a view left beneath a layer, or one that
    // RemoveList forgot, would otherwise cover the screen for good.
    for (std::size_t view = 0; view < upObjects.size(); ++view)
        if (upObjects[view]->WorldPosition() != upPositions[view])
            upObjects[view]->SetWorldPosition(upPositions[view]);
    RemoveList(true);
}

void GameUpscreen::RemoveList(bool removeNowUp) {
    upList.clear();
    prevUp.clear();
    if (removeNowUp)
        nowUp.clear();
    else
        upList.push_back(nowUp);
}
