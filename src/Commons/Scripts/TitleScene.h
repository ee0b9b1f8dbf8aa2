#pragma once

#include "Commons/Scripts/PlainSceneManager.h"

/// Base of a title: first the logo fades in, then the bars and the buttons.
class TitleScene : public PlainSceneManager {
public:
    /// Each has a canvas group and an alpha tween.
    Ref<SceneObject> header;
    Ref<SceneObject> footer;
    Ref<SceneObject> mainButtons;
    /// Has an image and an alpha tween.
    Ref<SceneObject> titleLogo;
    Ref<Button> buttonStart;
    Ref<Button> buttonLoad;

    void Load(Fields& fields) override;

protected:
    Routine StartAnimation() override;
    /// The logo begins to appear.
    virtual void LogoAppears() {}
    void SetButtonsInteractable(bool interactable) const;
};
