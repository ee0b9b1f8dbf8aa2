#pragma once

#include "Commons/Scripts/EngineNames.h"

/// A letter keyboard made of UI buttons. The scene binds them to the messages OnKeyboardInput, which types the text of
/// the key's own label, OnKeyboardCheck and OnKeyboardReset.
class GimmicKeyboard : public Component {
public:
    /// If the scene leaves them out: every other button below the keyboard's object.
    std::vector<Ref<Button>> keyboardObjects;
    Ref<Button> keyboardEnter;
    Ref<Button> keyboardReset;
    /// The entry line.
    Ref<Label> keyboardLabel;
    /// What that shows until the first key.
    std::string initText;
    /// Resets before it reports a wrong answer.
    bool faildReset = false;
    std::vector<std::string> keyboardAnswers{""};
    /// In characters.
    int keyboardInputMax = 0;
    Event<> keyboardClear;
    Event<> keyboardFaild;
    bool isClear = false;

    void Load(Fields& fields) override;
    bool OnMessage(const Message& message) override;

    void OnKeyboardInput(const Label& label);
    void KeyboardInput(std::string text);
    void OnKeyboardCheck();
    void OnKeyboardReset();
    std::string GetKeyboardInput() const;
    void KeyboardInteractable(bool enabled) const;

protected:
    void OnStart() override { OnKeyboardReset(); }

private:
    /// The entry line shows `initText`.
    bool isInit = false;
};
