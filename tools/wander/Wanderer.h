#pragma once

#include "wander/Hands.h"

#include <map>
#include <random>
#include <set>

namespace wander {

/// A seeded player with no plan, who looks for dead ends. It presses whatever it can reach, at any moment, preferring
/// what it has not tried since it last got anywhere. It gives wrong answers, and now and then the right one.
class Wanderer {
public:
    Wanderer(int stage, unsigned seed, headless::Options options = {});

    /// Plays until the stage is cleared. Raises if the game logs an error, gives an item twice, shows a screen that
    /// takes no press or a hint that is out of date, or if the player gets nowhere for very long.
    void Play();

    /// For playtest, with `--scene`: all that was done so far.
    const std::string& Script() const { return hands.Script(); }

private:
    void Act(const playtest::State& state);
    void PressSomething(const playtest::State& state);
    void Linger();
    /// Keeps count of the progress made, and holds the game to its promises.
    void Inspect(const playtest::State& state);
    void InspectAtRest();
    bool IsCleared() const;

    bool Chance(int percent) { return static_cast<int>(random() % 100) < percent; }
    engine::Vec2 AnyPixel();

    int stage;
    std::mt19937 random;
    playtest::Player player;
    Hands hands{player};

    /// How often each thing was pressed in each situation, since the last progress.
    std::map<std::string, int> tries;
    int actsSinceProgress = 0;
    /// Every item, hint, dialogue, screen and view met so far.
    std::set<std::string> met;
    std::set<std::string> held;
    std::set<std::string> spent;
};

} // namespace wander
