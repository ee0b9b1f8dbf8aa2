#pragma once

#include "Commons/Scripts/TextAssets/TextController.h"

class UICharacter;

/// The dialogue window. A dialogue is open from TextShow to TextClose, and goes on by one step with each TextChange.
/// Its object also carries the TextController.
class UIText : public Component {
public:
    Ref<SceneObject> textWindow;
    /// May be left out.
    Ref<Button> autoButton;
    /// Shown while auto mode is on. May be left out.
    Ref<SceneObject> autoLook;
    Ref<Label> label;
    Ref<UICharacter> textCharacter;
    Ref<TextController> textController;

    /// Empty while no dialogue is open.
    std::string textID;
    /// The index of the current row.
    int textNum = 0;
    /// The current row is the last, and has been shown.
    bool textEnd = false;
    bool isAuto = false;
    /// Seconds between the presses of auto mode.
    float autoSpeed = 1;

    void Load(Fields& fields) override;

    void Init();
    /// Types a dialogue from row `num` on, whatever `isSkip` says. With `eventSkip` that row's tap event is not raised.
    void TextShow(const std::string& id, int num, bool isSkip, bool eventSkip);
    void TextShow(const TextData& textData, int num, bool eventSkip);
    /// Shows a row that is being typed whole, goes on from a finished one, and closes after the last.
    void TextChange();
    void TextClose();
    /// Shows a text at once, outside any dialogue and outside the backlog.
    void DirectTextShow(const std::string& text) const;
    void TextActive(bool active) const;

protected:
    void OnUpdate() override;

private:
    /// `nextIsEnd`: the row is the last of its dialogue.
    Routine TextRun(TextParam row, bool nextIsEnd, bool isSkip, bool eventSkip);
    void StartRow(const TextData& textData, bool isSkip, bool eventSkip);
};
