#pragma once

#include "Commons/Scripts/EngineNames.h"

/// The panel that announces a cleared stage. Its object has an animator with the clip "ui_clear".
class UIClear : public Component {
public:
    Ref<Button> clearButton;

    void Load(Fields& fields) override;

    void Init();
    void OnClearButton();
    void Show() const;
    /// Fades the button away, and then opens the between-stage panel.
    Routine HandOver() const;

protected:
    void OnStart() override { Init(); }
};
