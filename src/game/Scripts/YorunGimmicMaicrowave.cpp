/*
 * Turns button presses into gimmicInputs, one mode and four digits, and redraws the panel after
 * each press that counts. The first time button moves gimmicStep from 0 to 1, and TenkeyReset
 * takes it back.
 */
#include "game/Scripts/YorunGimmicMaicrowave.h"

#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "engine/core/Fields.h"
#include "engine/graphics/SpriteRenderer.h"

namespace {

// Input is a position in gimmicInputs, Key the number of a button. OnTenkeyInput calculates with
// both, so their order matters.
enum Input { MODE, TEN_MINUTES, MINUTES, TEN_SECONDS, SECONDS };
enum Key { WARM, THAW, DRINK, ADD_TEN_MINUTES, ADD_MINUTE, ADD_TEN_SECONDS };

constexpr int SEPARATOR_SLOT = 4;

} // namespace

void YorunGimmicMaicrowave::Load(Fields& fields) {
    LoadTriggers(fields, "gimmic");
    fields.Required("gimmicDisplaySpriteRenderers", gimmicDisplaySpriteRenderers);
    fields.Required("gimmicDisplayMode", gimmicDisplayMode);
    fields.Required("gimmicDisplaySprites", gimmicDisplaySprites);
    fields.Optional("gimmicInputMax", gimmicInputMax);
    if (gimmicInputMax <= SECONDS)
        fields.Fail("gimmicInputMax must be at least 5");
}

void YorunGimmicMaicrowave::OnTenkeyInput(int num) {
    if (num >= ADD_TEN_MINUTES) {
        gimmicStep = 1;
        // Button 3 gives 3 - 3 + 1, the tens of minutes; 4 and 5 give the next two digits. The
        // last digit has no button and stays 0.
        int& digit = gimmicInputs.at(num - ADD_TEN_MINUTES + TEN_MINUTES);
        // Each digit wraps without a carry: minutes go from 9 to 0, tens of seconds from 5 to 0.
        digit = (digit + 1) % (num == ADD_TEN_SECONDS ? 6 : 10);
    } else if (gimmicStep == 0) {
        // Warming has three strengths, which are modes 1 to 3.
        int& mode = gimmicInputs[MODE];
        // Modes 1, 2 and 3 follow in a ring, and from 0, 4 or 5 warming starts at 1.
        if (num == WARM)
            mode = mode >= 3 ? 1 : mode + 1;
        else
            mode = num == THAW ? 4 : 5;
    } else {
        return;
    }
    PlaySE("input_03");
    Display();
}

void YorunGimmicMaicrowave::OnTenkeyReset() {
    PlaySE("input_03");
    TenkeyReset();
}

void YorunGimmicMaicrowave::TenkeyReset() {
    gimmicStep = 0;
    gimmicInputs.assign(gimmicInputMax, 0);
    Display();
}

void YorunGimmicMaicrowave::Display() const {
    // The lamps go dark once the time is being set, though the mode is still kept.
    for (int mode = 1; const Ref<SceneObject>& lamp : gimmicDisplayMode)
        lamp->SetActive(gimmicInputs[MODE] == mode++ && gimmicStep == 0);

    bool shown = false; // Leading zeros are left dark.
    for (int input = TEN_MINUTES; input <= SECONDS; ++input) {
        // For 0300 the first slot stays dark and the rest light up. For 0000 only the last zero
        // does.
        shown = gimmicStep == 1 && (shown || gimmicInputs[input] != 0 || input == SECONDS);
        SpriteRenderer& slot = *gimmicDisplaySpriteRenderers.at(input - TEN_MINUTES);
        slot.sprite = gimmicDisplaySprites.at(gimmicInputs[input]);
        slot.SetEnabled(shown);
        // The separator follows the minutes, so 0030 shows as 30 without it.
        if (input == MINUTES)
            gimmicDisplaySpriteRenderers.at(SEPARATOR_SLOT)->SetEnabled(shown);
    }
}
