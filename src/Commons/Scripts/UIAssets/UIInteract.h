#pragma once

#include "Commons/Scripts/EngineNames.h"

/// The buttons that go on with a dialogue or close it. At most one shows at a time.
class UIInteract : public Component {
public:
    Ref<SceneObject> interactButtons;
    Ref<Button> tapButton;
    Ref<Button> backButton;
    Ref<Button> closeButton;

    void Load(Fields& fields) override;

    void Init() const;
};
