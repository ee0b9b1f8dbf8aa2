#pragma once

#include "Commons/Scripts/EngineNames.h"

/// Base of the panels from which the player can leave for the title and, where there is a button for it, for the
/// developer's other games. They wire their buttons when they are first shown.
class ExitPanel : public Component {
public:
    Ref<Button> titleButton;
    Ref<Button> gameButton;

    void Load(Fields& fields) override;

    virtual void Init();
    void OnTitleButton();
    void OnGameButton();

protected:
    void OnStart() override { Init(); }
};
