/*
 * Keeps a permutation in replaceInputs, indexed by place and holding piece numbers, and draws the
 * places from it. The first tap marks a place; the second swaps two entries and can trigger the
 * check. The looks recorded in OnStart are the source for later drawing, so they must be stored
 * before any input or reset.
 */
#include "Commons/Scripts/Game2DAssets/GimmicReplace.h"

#include "engine/core/Fields.h"
#include "engine/graphics/SpriteRenderer.h"

void GimmicReplace::Load(Fields& fields) {
    LoadTriggers(fields, "replace");
    fields.Optional("replaceTarget", replaceTarget);
    fields.Optional("selectedColor", selectedColor);
    fields.Optional("autocheck", autocheck);
}

void GimmicReplace::OnStart() {
    for (int num = 0; num < std::ssize(replaceObjects); ++num) {
        replaceInputs.push_back(num);
        initSprites.push_back(RendererOf(num).sprite);
        initColors.push_back(RendererOf(num).color);
    }
}

void GimmicReplace::OnReplaceInput(int num) {
    if (selectedObjectNum < 0) {
        RendererOf(num).color = selectedColor;
        selectedObjectNum = num;
        return;
    }
    // With three places, tapping 0 and then 2 turns 0, 1, 2 into 2, 1, 0, which is checked as
    // "210". Tapping the same place twice swaps nothing, but the redraw below takes the tint off.
    std::swap(replaceInputs.at(selectedObjectNum), replaceInputs.at(num));
    ShowPiece(selectedObjectNum);
    RendererOf(num).sprite = initSprites[replaceInputs[num]];
    if (autocheck)
        OnReplaceCheck();
    selectedObjectNum = -1;
}

void GimmicReplace::OnReplaceReset() {
    for (int num = 0; num < std::ssize(replaceInputs); ++num) {
        replaceInputs[num] = num;
        ShowPiece(num);
    }
    selectedObjectNum = -1;
}

void GimmicReplace::ReplaceElement(int prevNum, int nextNum) const {
    std::swap(RendererOf(prevNum).sprite, RendererOf(nextNum).sprite);
}

void GimmicReplace::ShowPiece(int num) const {
    RendererOf(num).sprite = initSprites[replaceInputs[num]];
    RendererOf(num).color = initColors[replaceInputs[num]];
}
