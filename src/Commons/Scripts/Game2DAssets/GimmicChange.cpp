/*
 * Steps each piece of a puzzle through a list of looks and passes the indices on to be checked as
 * the answer. changeInputs holds one index per piece; inputs and resets change it first and then
 * call ChangeElement, which dresses the piece and its copy through Wear. OnStart must have sized
 * it before the first input.
 */
#include "Commons/Scripts/Game2DAssets/GimmicChange.h"

#include "engine/core/Fields.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/Label.h"

namespace {

// Locks of 0, 1, 0 let x and z take the wanted values and leave y as it was.
void SetUnlockedAxes(Vec3& value, Vec3 wanted, Vec3 locks) {
    for (int axis = 0; axis < 3; ++axis)
        if (locks[axis] == 0)
            value[axis] = wanted[axis];
}

} // namespace

void GimmicChange::Load(Fields& fields) {
    LoadTriggers(fields, "change");
    fields.Optional("changeTarget", changeTarget);
    fields.Optional("changeSprites", changeSprites);
    fields.Optional("changeColors", changeColors);
    fields.Optional("changePositions", changePositions);
    fields.Optional("changeRotations", changeRotations);
    fields.Optional("changeTexts", changeTexts);
    fields.Optional("changeCopies", changeCopies);
    fields.Optional("lockPosition", lockPosition);
    fields.Optional("lockRotation", lockRotation);
    fields.Optional("autocheck", autocheck);
}

void GimmicChange::OnStart() {
    // In the order of ChangeTarget, which serves as the index: a new target needs its count at the
    // same position.
    const std::array counts{changeSprites.size(), changeColors.size(), changePositions.size(), changeRotations.size(),
                            changeTexts.size()};
    changeInputMax = static_cast<int>(counts.at(static_cast<std::size_t>(changeTarget)));
    // Only the indices are set here. The scene itself must show every piece in its first look, or
    // the first tap seems to skip one.
    changeInputs.assign(changeObjects.size(), 0);
    // A copy is drawn as it stands elsewhere, and starts in the first look, as its piece does.
    for (int num = 0; num < std::min(std::ssize(changeCopies), std::ssize(changeInputs)); ++num)
        Wear(*changeCopies[num], 0, false);
}

void GimmicChange::OnChangeInput(int num) {
    // With three looks the index runs 0, 1, 2 and back to 0.
    if (++changeInputs.at(num) >= changeInputMax)
        changeInputs[num] = 0;
    // The piece is dressed before the check, so it already wears the look that is being judged.
    ChangeElement(num);
    if (autocheck)
        OnChangeCheck();
}

void GimmicChange::OnChangeReset() {
    std::ranges::fill(changeInputs, 0);
    for (int num = 0; num < std::ssize(changeInputs); ++num)
        ChangeElement(num);
}

void GimmicChange::ChangeElement(int num) const {
    const int look = changeInputs.at(num);
    Wear(changeObjects.at(num)->Object(), look, true);
    // Copies may be fewer than the pieces; the pieces after the last copy simply have none.
    if (num < std::ssize(changeCopies))
        Wear(*changeCopies[num], look, false);
}

void GimmicChange::Wear(SceneObject& object, int look, bool moves) const {
    switch (changeTarget) {
    case ChangeTarget::Sprite:
        object.Get<SpriteRenderer>().sprite = changeSprites.at(look);
        break;
    case ChangeTarget::Color:
        object.Get<SpriteRenderer>().color = changeColors.at(look);
        break;
    case ChangeTarget::Position:
        // A copy stands elsewhere, so the piece's position would pull it away. Rotation has no
        // such guard and turns the copy too.
        if (moves)
            SetUnlockedAxes(object.position, changePositions.at(look), lockPosition);
        break;
    case ChangeTarget::Rotation:
        SetUnlockedAxes(object.rotation, changeRotations.at(look), lockRotation);
        break;
    case ChangeTarget::RichText:
        object.Get<Label>().text = changeTexts.at(look);
        break;
    }
}
