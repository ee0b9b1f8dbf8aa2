#pragma once

#include "Commons/Scripts/UIAssets/ExitPanel.h"
#include "Commons/Scripts/UIAssets/SafeAreaPanel.h"
#include "engine/graphics/Sprite.h"

/// The panel between two stages.
class UIJoint : public ExitPanel, public SafeAreaPanel {
public:
    Ref<Button> nextButton;
    /// Wired by a component of its own.
    Ref<Button> reportButton;
    /// Shows the entry of `numSprite` whose index is the number of the stage just cleared.
    Ref<Image> stageNum;
    std::vector<engine::Sprite> numSprite;

    void Load(Fields& fields) override;
    void Init() override;
    void OnNextButton();
};
