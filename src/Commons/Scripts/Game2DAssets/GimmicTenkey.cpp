/*
 * Gathers key presses into a string and compares it with the accepted answers. OnTenkeyInput
 * extends the string and its key count, then updates the display, and may go on to OnTenkeyCheck.
 * A reset empties string, count and display together, as the display code relies on the count.
 */
#include "Commons/Scripts/Game2DAssets/GimmicTenkey.h"

#include "engine/core/Fields.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/Label.h"

void GimmicTenkey::Load(Fields& fields) {
    LoadTriggers(fields, "tenkey");
    fields.Optional("tenkeyDisplay", tenkeyDisplay);
    fields.Optional("tenkeyDisplaySpriteRenderers", tenkeyDisplaySpriteRenderers);
    fields.Optional("tenkeyDisplaySprites", tenkeyDisplaySprites);
    fields.Optional("tenkeyDisplayLabel", tenkeyDisplayLabel);
    fields.Required("tenkeyInputMax", tenkeyInputMax);
    fields.Optional("autocheck", autocheck);
    fields.Optional("faildReset", faildReset);
}

void GimmicTenkey::OnTenkeyInput(int num) {
    if (tenkeyInputCount < tenkeyInputMax) {
        // Counts keys, not characters: key 10 adds two characters to the string but only one to
        // the count. It must rise before NumberDisplay, which derives the slot from it.
        ++tenkeyInputCount;
        tenkeyInput += std::to_string(num);
        NumberDisplay(num);
    }
    if (autocheck && tenkeyInputCount == tenkeyInputMax)
        OnTenkeyCheck();
}

void GimmicTenkey::OnTenkeyCheck() {
    // Accept raises tenkeyClear itself. A wrong input that nobody listens for stays in place, even
    // with faildReset set.
    if (Accept(tenkeyInput) || !tenkeyFaild.HasListeners())
        return;
    if (faildReset)
        OnTenkeyReset();
    tenkeyFaild.Raise();
}

void GimmicTenkey::OnTenkeyReset() {
    tenkeyInputCount = 0;
    tenkeyInput.clear();
    ClearDisplay();
}

void GimmicTenkey::NumberDisplay(int num) {
    if (tenkeyDisplay == TenkeyDisplay::RichText) {
        tenkeyDisplayLabel->text = tenkeyInput;
    } else if (tenkeyDisplay == TenkeyDisplay::Sprite && tenkeyInputCount <= std::ssize(tenkeyDisplaySpriteRenderers)) {
        // The count already includes this key, so the first key fills slot 0. Keys beyond the last
        // slot are still entered but not drawn.
        SpriteRenderer& slot = *tenkeyDisplaySpriteRenderers[tenkeyInputCount - 1];
        slot.sprite = tenkeyDisplaySprites.at(num);
        slot.SetEnabled(true);
    }
}

// Only hides the slots; their old sprites remain until NumberDisplay replaces them.
void GimmicTenkey::ClearDisplay() const {
    if (tenkeyDisplay == TenkeyDisplay::RichText)
        tenkeyDisplayLabel->text.clear();
    else if (tenkeyDisplay == TenkeyDisplay::Sprite)
        for (const Ref<SpriteRenderer>& slot : tenkeyDisplaySpriteRenderers)
            slot->SetEnabled(false);
}
