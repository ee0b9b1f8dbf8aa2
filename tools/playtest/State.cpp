#include "playtest/State.h"

#include "Commons/Scripts/Game2DAssets/GameScreen.h"
#include "Commons/Scripts/Game2DAssets/GameUpscreen.h"
#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/UIAssets/UIInteract.h"
#include "Commons/Scripts/UIAssets/UIItem.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "Commons/Scripts/UIAssets/UIText.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "library/HintController.h"

namespace playtest {

namespace {

/// These are null in the menus.
const UIText* Window() {
    return UIManager::instance && UIManager::instance->uiText ? &*UIManager::instance->uiText : nullptr;
}

const UIItem* ItemBar() {
    return UIManager::instance && UIManager::instance->uiItem ? &*UIManager::instance->uiItem : nullptr;
}

} // namespace

State Observe() {
    engine::World& world = engine::World::Get();
    State state{.scene = world.SceneName(), .dialogue = OpenDialogue(), .targets = headless::ReachableTargets()};
    if (const Ref<GameManager>& game = GameManager::instance; game && game->screen && game->upScreen) {
        state.screen = game->screen->nowScreen;
        state.view = game->upScreen->nowUp;
    }
    if (const UIText* window = Window(); window && window->textWindow->IsActive())
        state.text = window->label->text;
    if (const UIItem* bar = ItemBar()) {
        state.items = bar->itemBoxStates;
        std::erase(state.items, UIItem::ITEM_STATE_NONE);
        state.selected = bar->SelectedItem();
    }
    // The hint panel asks in the same way whenever it opens.
    for (HintController* hints : world.Root().FindAll<HintController>()) {
        hints->CsVHintLoadedMake();
        if (!hints->hintlist.empty())
            state.hint = hints->hintlist.front();
    }
    for (const engine::AudioSource* source : world.Root().FindAll<engine::AudioSource>())
        if (source->IsPlaying() && IsMusic(*source))
            state.music.push_back(source->Object().name);
    return state;
}

// The sound player names each source by its id and keeps it under the holder of its category.
bool IsMusic(const engine::AudioSource& source) {
    return source.Object().Parent()->name == "BGM";
}

std::string OpenDialogue() {
    return Window() ? Window()->textID : "";
}

engine::Vec2 PixelThatReadsOn() {
    const UIInteract& buttons = *UIManager::instance->uiInteract;
    for (const Ref<Button>& button : {buttons.backButton, buttons.closeButton})
        if (button->Object().IsActive())
            return headless::PixelReaching(button->Object());
    return headless::PixelReaching(buttons.tapButton->Object());
}

const engine::SceneObject& ItemBox(const std::string& id) {
    if (const UIItem* bar = ItemBar())
        for (std::size_t box = 0; box < bar->itemBoxStates.size(); ++box)
            if (bar->itemBoxStates[box] == id)
                return bar->itemBoxList[box]->Object();
    throw std::runtime_error(id + " is not in the bar");
}

} // namespace playtest
