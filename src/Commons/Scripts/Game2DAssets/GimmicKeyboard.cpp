/*
 * Collects typed text in the label itself, which is both the display and the stored input.
 * Messages from the buttons arrive in OnMessage and are passed to the typing, checking and
 * resetting methods. A reset puts the placeholder text in the label and sets isInit, which the
 * next key uses to know that it must empty the label first.
 */
#include "Commons/Scripts/Game2DAssets/GimmicKeyboard.h"

#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "engine/core/Fields.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"

void GimmicKeyboard::Load(Fields& fields) {
    fields.Optional("keyboardEnter", keyboardEnter);
    fields.Optional("keyboardReset", keyboardReset);
    // Runs after the enter and reset keys are loaded, because the search below has to leave those
    // two out.
    if (!fields.Optional("keyboardObjects", keyboardObjects))
        for (Button* key : Object().FindAll<Button>(true))
            if (key != keyboardEnter.Get() && key != keyboardReset.Get())
                keyboardObjects.emplace_back(key);
    fields.Required("keyboardLabel", keyboardLabel);
    fields.Optional("initText", initText);
    fields.Optional("faildReset", faildReset);
    fields.Optional("keyboardAnswers", keyboardAnswers);
    fields.Required("keyboardInputMax", keyboardInputMax);
}

bool GimmicKeyboard::OnMessage(const Message& message) {
    if (message.name == "OnKeyboardInput")
        OnKeyboardInput(*message.sender->FindAll<Label>().at(0));
    else if (message.name == "OnKeyboardCheck")
        OnKeyboardCheck();
    else if (message.name == "OnKeyboardReset")
        OnKeyboardReset();
    else
        return false;
    return true;
}

void GimmicKeyboard::OnKeyboardInput(const Label& label) {
    KeyboardInput(label.text);
}

void GimmicKeyboard::KeyboardInput(std::string text) {
    // Without this the placeholder would count towards the limit and become part of the answer.
    if (std::exchange(isInit, false))
        keyboardLabel->text.clear();
    if (std::cmp_greater_equal(engine::CountCharacters(keyboardLabel->text), keyboardInputMax))
        return;
    std::u32string characters = engine::DecodeUtf8(text);
    // Strips line breaks and spaces, including the full-width one, from the end only: "A" plus a
    // line break gives "A". For a label of nothing but blanks the search returns npos, and npos +
    // 1 wraps to 0, so the whole text goes.
    characters.erase(characters.find_last_not_of(U"\n \u3000") + 1);
    PlaySE(GameManager::instance->settings->SE_KEYBOARD_KEY);
    keyboardLabel->text += engine::EncodeUtf8(characters);
}

void GimmicKeyboard::OnKeyboardCheck() {
    PlaySE(GameManager::instance->settings->SE_KEYBOARD_ENTER);
    if (std::ranges::find(keyboardAnswers, keyboardLabel->text) != keyboardAnswers.end()) {
        isClear = true;
        keyboardClear.Raise();
    } else if (keyboardFaild.HasListeners()) {
        // Happens before the event, so a listener that reads GetKeyboardInput gets initText, not
        // the wrong answer.
        if (faildReset)
            OnKeyboardReset();
        keyboardFaild.Raise();
    }
}

void GimmicKeyboard::OnKeyboardReset() {
    isInit = true;
    keyboardLabel->text = initText;
}

std::string GimmicKeyboard::GetKeyboardInput() const {
    return keyboardLabel->text;
}

void GimmicKeyboard::KeyboardInteractable(bool enabled) const {
    for (const Ref<Button>& key : keyboardObjects)
        key->interactable = enabled;
    // Unlike the letter keys, these two may be absent from the scene, hence the null test.
    for (const Ref<Button>& key : {keyboardEnter, keyboardReset})
        if (key)
            key->interactable = enabled;
}
