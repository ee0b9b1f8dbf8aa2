#pragma once

#include "Commons/Scripts/EngineNames.h"

/// The arrows that move between the main screens.
class UIMove : public Component {
public:
    Ref<SceneObject> moveButtons;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Button> centerButton;

    void Load(Fields& fields) override;

    void Init() const;
    void ShowArrows(bool left, bool right, bool center) const;
};
