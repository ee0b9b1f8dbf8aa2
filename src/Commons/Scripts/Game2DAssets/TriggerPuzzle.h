#pragma once

#include "Commons/Scripts/Game2DAssets/GimmicEventTrigger.h"

#include <span>

/// What the puzzles that are made of triggers have in common: pieces in index order, optional triggers to check and to
/// reset, and a list of accepted answers. A puzzle does not listen to its own triggers; the scene's script does, and
/// calls the puzzle. Scene files name the fields with the puzzle's own prefix: changeObjects, tenkeyAnswers and so on.
class TriggerPuzzle : public Component {
public:
    using Trigger = Ref<GimmicEventTrigger>;

    std::vector<Trigger> objects;
    Trigger enter;
    Trigger reset;
    std::vector<std::string> answers{""};
    Event<> cleared;
    Event<> faild;
    /// Set by the first right answer. No reset takes it back.
    bool isClear = false;

    /// Has the release of any piece call `handler` with that piece's index.
    void SubscribeInput(const engine::Tracked* owner, const std::function<void(int)>& handler) const;
    /// Switch the colliders, or the objects, of all the triggers.
    void SetInteractable(bool enabled) const;
    void SetShown(bool active) const;
    SpriteRenderer& RendererOf(int num) const;

protected:
    void LoadTriggers(Fields& fields, const std::string& prefix);

    /// Clears the puzzle if `input` is an answer, and tells whether it was.
    bool Accept(const std::string& input);
    /// Raises `cleared` or `faild` for these digits, unless the puzzle is cleared already.
    void CheckOnce(std::span<const int> inputs);

private:
    ObjectList AllTriggers() const;
};
