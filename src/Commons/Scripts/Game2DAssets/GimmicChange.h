#pragma once

#include "Commons/Scripts/Game2DAssets/TriggerPuzzle.h"
#include "engine/graphics/Sprite.h"

#include <array>

/// A changer: each piece goes round a list of looks. An answer is the index of every piece's look, joined.
class GimmicChange : public TriggerPuzzle {
public:
    /// What a look is, and so which of the lists below is used.
    enum class ChangeTarget { Sprite, Color, Position, Rotation, RichText };
    friend constexpr auto EnumNames(ChangeTarget) {
        return std::array{"Sprite", "Color", "Position", "Rotation", "RichText"};
    }

    std::vector<Trigger>& changeObjects = objects;
    Trigger& changeEnter = enter;
    Trigger& changeReset = reset;
    std::vector<std::string>& changeAnswers = answers;
    Event<>& changerClear = cleared;
    Event<>& changerFaild = faild;

    ChangeTarget changeTarget = ChangeTarget::Sprite;
    std::vector<engine::Sprite> changeSprites;
    std::vector<Color> changeColors;
    std::vector<Vec3> changePositions;
    std::vector<Vec3> changeRotations;
    std::vector<std::string> changeTexts;
    /// Where a piece is drawn again elsewhere, as the dials drawn small on the machine that their close-up opens
    /// from: the copy of each piece, in the pieces' order, wears the piece's look too (but not its position), from
    /// the first look on.
    ObjectList changeCopies;
    /// An axis that is not 0 here keeps its value.
    Vec3 lockPosition{0};
    Vec3 lockRotation{0};
    /// Checks after every input.
    bool autocheck = false;

    std::vector<int> changeInputs;
    /// The number of looks.
    int changeInputMax = 0;

    void Load(Fields& fields) override;

    void OnChangeInput(int num);
    void OnChangeCheck() { CheckOnce(changeInputs); }
    void OnChangeReset();
    void ChangeCheck() { OnChangeCheck(); }
    void ChangeReset() { OnChangeReset(); }
    /// Gives a piece, and its copy, the look of its index.
    void ChangeElement(int num) const;

    void ChangeInteractable(bool enabled) const { SetInteractable(enabled); }
    void ChangeActive(bool active) const { SetShown(active); }

protected:
    void OnStart() override;

private:
    void Wear(SceneObject& object, int look, bool moves) const;
};
