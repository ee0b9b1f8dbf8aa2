#pragma once

#include "Commons/Scripts/Game2DAssets/TriggerPuzzle.h"
#include "engine/graphics/Sprite.h"

#include <array>

/// A swapper: taps on two places swap their pieces. Piece i starts at place i, and an answer is the piece at every
/// place, joined.
class GimmicReplace : public TriggerPuzzle {
public:
    enum class ReplaceTarget { Sprite };
    friend constexpr auto EnumNames(ReplaceTarget) { return std::array{"Sprite"}; }

    std::vector<Trigger>& replaceObjects = objects;
    Trigger& replaceEnter = enter;
    Trigger& replaceReset = reset;
    std::vector<std::string>& replaceAnswers = answers;
    Event<>& replaceClear = cleared;
    Event<>& replaceFaild = faild;

    ReplaceTarget replaceTarget = ReplaceTarget::Sprite;
    /// The tint of the place that was tapped first.
    Color selectedColor = engine::WHITE;
    /// Checks after every swap.
    bool autocheck = false;

    std::vector<int> replaceInputs;
    /// -1 while no place is selected.
    int selectedObjectNum = -1;

    void Load(Fields& fields) override;

    void OnReplaceInput(int num);
    void OnReplaceCheck() { CheckOnce(replaceInputs); }
    void OnReplaceReset();
    void ReplaceCheck() { OnReplaceCheck(); }
    void ReplaceReset() { OnReplaceReset(); }
    /// Swaps only what two places show.
    void ReplaceElement(int prevNum, int nextNum) const;

    void ReplaceInteractable(bool enabled) const { SetInteractable(enabled); }
    void ReplaceActive(bool active) const { SetShown(active); }

protected:
    void OnStart() override;

private:
    /// Gives a place the sprite and the colour of its piece.
    void ShowPiece(int num) const;

    /// By piece.
    std::vector<engine::Sprite> initSprites;
    std::vector<Color> initColors;
};
