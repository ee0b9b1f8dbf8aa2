/*
 * Reads the running game into a snapshot and finds where to press in it. Observe takes the scene,
 * the dialogue and the reachable targets first, then adds what the game, UI and sound singletons
 * offer; where one is missing, its fields keep their defaults. The state is a copy, so it goes
 * stale as soon as the game moves on, and the lookups below it read the live UI instead.
 */
#include "playtest/State.h"

#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/UIAssets/UIInteract.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "library/HintController.h"
#include "library/db/QueryManager.h"

namespace playtest {
namespace {

/// One of the UI's parts, or null: the menu scenes have few of them.
template <class T>
T* UiPart(engine::Ref<T> UIManager::*part) {
    return UIManager::instance ? (*UIManager::instance.*part).Get() : nullptr;
}

/// Asks the database and not the hint controller, whose texts are only as new as the last opening of its panel.
std::string CurrentHint(const HintController& hints) {
    const auto& rows = hints.res;
    // A negative number turns into a huge one in this cast, so the bounds check below also catches
    // it and the hint is empty.
    const auto number = static_cast<std::size_t>(hints.querymanager->GetNoClearHintno(hints.stagenum));
    return number < rows.size() && rows[number].size() > 1 ? rows[number][1] : "";
}

} // namespace

State Observe() {
    engine::World& world = engine::World::Get();
    State state{.scene = world.SceneName(), .dialogue = OpenDialogue(), .targets = headless::ReachableTargets()};
    if (const GameManager* game = GameManager::instance.Get()) {
        state.screen = game->screen ? game->screen->nowScreen : 0;
        state.view = game->upScreen ? game->upScreen->nowUp : "";
        state.hint = game->hintController ? CurrentHint(*game->hintController) : "";
    }
    // The text needs a live label, but the dialogue id does not, so a state can hold an id with no
    // text.
    if (const UIText* window = UiPart(&UIManager::uiText); window && window->label->IsLive())
        state.text = window->label->text;
    if (const UIItem* bar = UiPart(&UIManager::uiItem)) {
        state.items = bar->itemBoxStates;
        // Only the copy is thinned out. Its positions no longer match the boxes, which is why
        // ItemBox searches the bar's own list.
        std::erase(state.items, UIItem::ITEM_STATE_NONE);
        state.selected = bar->SelectedItem();
    }
    if (const SoundManager* sounds = SoundManager::instance.Get())
        for (const SoundManager::Source& source : sounds->bgmSourceList)
            if (source->IsPlaying())
                state.music.push_back(source->Object().name);
    return state;
}

// The sound player names each source by its id and keeps it under the holder of its category.
bool IsMusic(const engine::AudioSource& source) {
    return source.Object().Parent()->name == "BGM";
}

std::string OpenDialogue() {
    const UIText* window = UiPart(&UIManager::uiText);
    return window ? window->textID : "";
}

engine::Vec2 PixelThatReadsOn() {
    const UIInteract& bar = *UIManager::instance->uiInteract;
    // The order decides: the first live button wins, so back and close count only while the tap
    // button is not live.
    for (const auto& button : {bar.tapButton, bar.backButton, bar.closeButton})
        if (button->IsLive())
            return headless::PixelReaching(button->Object());
    throw std::runtime_error("the dialogue " + OpenDialogue() + " shows no button to go on with");
}

const engine::SceneObject& ItemBox(const std::string& id) {
    if (const UIItem* bar = UiPart(&UIManager::uiItem))
        for (std::size_t box = 0; box < bar->itemBoxStates.size(); ++box)
            if (bar->itemBoxStates[box] == id)
                return bar->itemBoxList.at(box)->Object();
    throw std::runtime_error(id + " is not in the bar");
}

} // namespace playtest
