#pragma once

#include <set>
#include <string>
#include <vector>

/// What a script asks of the content, gathered from the texts in double quotes in its source. Their spelling tells what
/// they are: a dialogue's id is Japanese, an item's begins with "item_", a checkpoint's with "st01_", and so on.
struct ScriptNeeds {
    /// The files are named within src/game/Scripts.
    explicit ScriptNeeds(const std::vector<std::string>& files);

    std::set<std::string> dialogues;
    std::set<std::string> tapEvents;
    /// Names of objects, or of lists of them.
    std::set<std::string> objects;
    std::set<std::pair<std::string, std::size_t>> screenEntries;
    std::set<std::pair<std::string, std::size_t>> viewEntries;
    /// The objects whose taps the script waits for.
    std::set<std::string> tapped;
    std::set<std::string> items;
    std::set<std::string> checkpoints;
    std::set<std::string> clips;
    std::set<std::string> sounds;
};
