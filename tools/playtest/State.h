#pragma once

#include "headless/Targets.h"

namespace engine {
class AudioSource;
}

namespace playtest {

/// What a player can see and hear of the game at one moment. Nothing here changes it.
struct State {
    std::string scene;
    /// The main screen's number.
    int screen = 0;
    /// The open zoom view, if any.
    std::string view;
    /// The open dialogue's id, if any, and what its window shows.
    std::string dialogue;
    std::string text;
    std::vector<std::string> items;
    std::string selected;
    std::vector<headless::Target> targets;
    std::vector<std::string> music;
    std::vector<std::string> sounds;
    /// Empty outside the stages.
    std::string hint;
    /// The titles of the notices that the game has shown since playtest began, in order.
    std::vector<std::string> notices;
};

/// All but `sounds` and `notices`, which have to be listened for.
State Observe();

bool IsMusic(const engine::AudioSource& source);
/// The id of the open dialogue, or nothing.
std::string OpenDialogue();
/// Where to press for the open dialogue's next line.
engine::Vec2 PixelThatReadsOn();
/// Raises if the item is not in the bar.
const engine::SceneObject& ItemBox(const std::string& id);

} // namespace playtest
