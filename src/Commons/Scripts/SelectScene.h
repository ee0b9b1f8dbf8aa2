#pragma once

#include "Commons/Scripts/PlainSceneManager.h"

/// Base of a stage select. The first stage is always open, and every other once the one before it is cleared.
class SelectScene : public PlainSceneManager {
public:
    /// Has a canvas group.
    Ref<SceneObject> mainButtons;
    Ref<SceneObject> titleLogo;
    Ref<Button> buttonTitle;
    /// In the order of the stages; each button's object is named like the scene that it opens.
    std::vector<Ref<Button>> buttonStageList;

    void Load(Fields& fields) override;
    void GameStart() override;

    void OnTitleButton();
    void OnSelectButton(const std::string& stageName);

protected:
    Routine StartAnimation() override;
};
