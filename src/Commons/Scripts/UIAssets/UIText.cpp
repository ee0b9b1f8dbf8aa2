/*
 * Plays a dialogue row by row. TextShow picks the dialogue and its first row, TextChange moves on
 * at each tap, and both go through StartRow to TextRun, which types the row and marks the end. The
 * id, row number and end flag carry the place between taps, while the controller's textCompleted
 * tells a tap whether to finish the row or go on.
 */
#include "Commons/Scripts/UIAssets/UIText.h"

#include "Commons/Scripts/GameData.h"
#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/UIAssets/UICharacter.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "engine/core/Fields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

void UIText::Load(Fields& fields) {
    fields.Required("textWindow", textWindow);
    fields.Optional("autoButton", autoButton);
    fields.Optional("autoLook", autoLook);
    fields.Required("label", label);
    fields.Required("textCharacter", textCharacter);
}

void UIText::Init() {
    GameManager* const game = &*GameManager::instance;
    textController = Object().Get<TextController>();
    textController->textSpeed = game->settings->UI_TEXT_SPEED;
    textController->scrollGimmic.Subscribe(game, &GameManager::EventTextScroll);
    textController->showGimmic.Subscribe(game, &GameManager::EventTextShow);
    textCharacter->Init();
}

void UIText::OnUpdate() {
    if (autoLook)
        autoLook->SetActive(isAuto);
}

void UIText::TextShow(const std::string& id, int num, bool /*isSkip*/, bool eventSkip) {
    TextShow(GameData::instance->GetTextData(id), num, eventSkip);
}

void UIText::TextShow(const TextData& textData, int num, bool eventSkip) {
    // Neither the typing nor the end mark of an earlier dialogue may reach into this one.
    textController->CancelRow(*label);
    textEnd = false;
    textID = textData.id;
    textNum = num;
    StartRow(textData, false, eventSkip);
}

void UIText::TextChange() {
    const TextData& textData = GameData::instance->GetTextData(textID);
    // A tap on a row still being typed completes that row, so the number stays. With row 2 half
    // typed, the first tap shows all of it and the second starts row 3.
    const bool isSkip = !textController->textCompleted;
    if (!isSkip && textEnd) {
        TextClose();
        return;
    }
    if (!isSkip)
        ++textNum;
    if (textNum >= std::ssize(textData.textParams))
        LogInfo("row {} of {}: out of range", textNum, textData.textParams.size());
    else if (Object().IsActiveInWorld())
        StartRow(textData, isSkip, false);
}

void UIText::StartRow(const TextData& textData, bool isSkip, bool eventSkip) {
    const std::vector<TextParam>& rows = textData.textParams;
    const auto index = static_cast<std::size_t>(textNum);
    // The end is seen one row ahead. If the row at index 2 is the end marker, the row at index 1
    // already counts as the last and the marker is not played.
    const bool nextIsEnd = index + 1 >= rows.size() || rows[index + 1].character == TextConstant::END_NAME;
    StartRoutine(TextRun(rows.at(index), nextIsEnd, isSkip, eventSkip));
}

// The row is taken by value, so the routine has its own copy for as long as it is suspended.
Routine UIText::TextRun(TextParam row, bool nextIsEnd, bool isSkip, bool eventSkip) {
    const GameSettings& settings = *GameManager::instance->settings;
    if (settings.CHARA_USE_SPRITE)
        textCharacter->CharaShow(row.character + '_' + row.situation, row.place);
    label->color = settings.TextColorOf(row.character);

    if (isSkip)
        textController->TextSkipShow(*label, row);
    else
        co_await textController->TextScrollShow(label, row, eventSkip);

    // Typing that stopped before the row was complete was cut off. Such a row must not mark the
    // end, or it would put the back button on a dialogue that has moved on.
    const bool cancelled = !isSkip && !textController->textCompleted;
    if (nextIsEnd && !cancelled) {
        textEnd = true;
        UIManager::instance->ChangeButtonInteract(UIManager::BUTTON_BACK);
    }
}

void UIText::TextClose() {
    textController->CancelRow(*label);
    // Called while the id still names the dialogue, and given a copy, so clearing textID below
    // cannot change what it received.
    GameManager::instance->EventTextEnd(std::string(textID));
    textID.clear();
    textNum = 0;
    textEnd = isAuto = false;
    TextActive(false);
    textCharacter->CharaCloseAll();
}

// Shows a single text outside any dialogue: id and row number are untouched, and typing is stopped
// first so that it cannot write over the text.
void UIText::DirectTextShow(const std::string& text) const {
    const GameSettings& settings = *GameManager::instance->settings;
    textController->StopScroll(*label);
    label->color = settings.UI_TEXT_BASECOLOR;
    label->text = text;
    label->alignment = settings.UI_TEXT_ITEMPOSITION;
    TextActive(true);
}

void UIText::TextActive(bool active) const {
    textWindow->SetActive(active);
    label->SetEnabled(active);
}
