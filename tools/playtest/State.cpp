#include "playtest/State.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace playtest {

State Observe() {
    engine::World& world = engine::World::Get();
    State state{.scene = world.SceneName(), .dialogue = OpenDialogue(), .targets = headless::ReachableTargets()};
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
    return "";
}

engine::Vec2 PixelThatReadsOn() {
    return headless::PixelReaching("TextNext");
}

const engine::SceneObject& ItemBox(const std::string& id) {
    throw std::runtime_error(id + " is not in the bar");
}

} // namespace playtest
