#include "wander/Wanderer.h"

#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/UIAssets/UIJoint.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "engine/core/World.h"
#include "engine/graphics/Screen.h"
#include "library/db/QueryManager.h"
#include "wander/Solver.h"

namespace wander {
namespace {

/// A run that can still be won makes progress in a small part of this.
constexpr int PATIENCE = 20000;

std::string SceneOf(int stage) {
    return fmt::format("Stage{:02}", stage);
}

void Require(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::runtime_error(complaint);
}

bool SwallowsPresses(const headless::Target& target) {
    return target.name == "Blocker" || target.name == "Backdrop" || target.name == "Transition";
}

/// These are always at hand, and would take up all the player's time.
bool IsAside(const std::string& name) {
    return name.starts_with("ItemBox") || (name.ends_with("Button") && name != "ClearButton");
}

bool Reaches(const playtest::State& state, const std::string& name) {
    return std::ranges::find(state.targets, name, &headless::Target::name) != state.targets.end();
}

/// An item is looked at closely, and another one is chosen: the moment to press the picture.
bool IsCombining(const playtest::State& state) {
    return state.view.starts_with("item_") && !state.selected.empty() && state.selected != state.view;
}

int CurrentHint(int stage) {
    return QueryManager::instance->GetNoClearHintno(stage);
}

} // namespace

Wanderer::Wanderer(int stage, unsigned seed, headless::Options options)
    : stage(stage), random(seed), player({std::move(options), app::Program::Game, SceneOf(stage)}) {}

void Wanderer::Play() {
    while (!IsCleared()) {
        const playtest::State state = player.Look();
        Inspect(state);
        Act(state);
        Linger();
    }
    Require(GameManager::IsStageCleared(stage), "the clear was not stored");
}

bool Wanderer::IsCleared() const {
    return World::Get().SceneName() != SceneOf(stage) || UIManager::instance->uiJoint->Object().IsActive();
}

void Wanderer::Act(const playtest::State& state) {
    // The menu's way to the title would end the run, so no blind press is made while that could be hit.
    const bool canLeave = Reaches(state, "MenuTitle");
    if (Chance(1)) {
        hands.Do("pause");
        hands.Do("resume");
    } else if (!canLeave && Chance(3)) {
        hands.Tap(AnyPixel());
    } else if (!canLeave && Chance(1)) {
        const engine::Vec2 from = AnyPixel();
        hands.Drag(from, AnyPixel());
    } else if (!state.view.empty() && state.dialogue.empty() && Chance(15)) {
        SolvePuzzleInReach(hands, random);
    } else if (!state.dialogue.empty() && Reaches(state, "TapCatcher") && Chance(25)) {
        hands.Do("read");
    } else if (!state.items.empty() && Chance(state.view.starts_with("item_") && state.text.empty() ? 40 : 20)) {
        // With an item enlarged, a player most often picks another one to use on it.
        const std::string& item = state.items[random() % state.items.size()];
        if (Reaches(state, playtest::ItemBox(item).name))
            hands.Do("item " + item);
    } else {
        PressSomething(state);
    }
}

void Wanderer::PressSomething(const playtest::State& state) {
    const std::string situation = fmt::format("{} {} {} ", state.screen, state.view, state.selected);
    std::vector<double> appeal;
    for (const headless::Target& target : state.targets) {
        const bool tryingOut = IsCombining(state) && target.name.starts_with("Up_Item_");
        const double interest = SwallowsPresses(target) || IsAside(target.name) ? 0.01 : tryingOut ? 4 : 1;
        const bool leadsOn = target.name == "TapCatcher" || target.name.ends_with("Close");
        const double fresh = leadsOn ? 0.3 : 0.1 + 1.0 / (1 + 4 * tries[situation + target.name]);
        appeal.push_back(target.name == "MenuTitle" ? 0 : interest * fresh);
    }
    if (appeal.empty())
        return;
    const headless::Target& target = state.targets[std::discrete_distribution(appeal.begin(), appeal.end())(random)];
    ++tries[situation + target.name];
    hands.Tap(target.pixel);
}

void Wanderer::Linger() {
    if (IsCleared() || Chance(15))
        return;
    if (Chance(75)) {
        hands.Do(fmt::format("wait {}", static_cast<double>(1 + random() % 30) / 100));
        return;
    }
    hands.Do("settle");
    if (!IsCleared())
        InspectAtRest();
}

void Wanderer::Inspect(const playtest::State& state) {
    const std::set<std::string> items(state.items.begin(), state.items.end());
    Require(items.size() == state.items.size(), "an item is in the bar twice");
    for (const std::string& item : std::exchange(held, items))
        if (!items.contains(item))
            spent.insert(item);
    for (const std::string& item : items)
        Require(!spent.contains(item), item + " was given a second time");

    const std::size_t known = met.size();
    met.insert(items.begin(), items.end());
    // A place seen for the first time is progress too, as it is for a player who has found a new way.
    met.insert({state.hint, state.dialogue, fmt::format("{} {}", state.screen, state.view)});
    if (met.size() > known) {
        tries.clear();
        actsSinceProgress = 0;
    }
    Require(++actsSinceProgress < PATIENCE, "a dead end, with the hint: " + state.hint);

    // Every step is marked by the time of the clear, or the hint would have stuck at one that was passed by.
    Require(!GameManager::IsStageCleared(stage) || CurrentHint(stage) == 0, "a stale hint: " + state.hint);
}

void Wanderer::InspectAtRest() {
    const std::vector<headless::Target> targets = headless::ReachableTargets();
    Require(!std::ranges::all_of(targets, SwallowsPresses), "the screen takes no press");
}

engine::Vec2 Wanderer::AnyPixel() {
    const auto x = random() % static_cast<unsigned>(Screen::Get().width);
    const auto y = random() % static_cast<unsigned>(Screen::Get().height);
    return {x, y};
}

} // namespace wander
