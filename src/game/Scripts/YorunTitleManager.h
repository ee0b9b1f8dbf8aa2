#pragma once

#include "Commons/Scripts/TitleScene.h"

/// The title. Its picture and its music are those of the last ending reached.
class YorunTitleManager : public TitleScene {
public:
    /// The canvas group of all that fades away when a button is pressed.
    Ref<CanvasGroup> title;
    /// To the gallery.
    Ref<Button> buttonOmake;
    /// The picture before any ending, and after each.
    Ref<SceneObject> back;
    Ref<SceneObject> ending_01;
    Ref<SceneObject> ending_02;

    void Load(Fields& fields) override;
    bool OnMessage(const Message& message) override;

    void GameAwake() override;
    void GameStart() override;

    /// Shows the age-rating notice.
    static void OnClickCadpa();

protected:
    /// Also knows "Galary".
    void Route(const std::string& sceneName) override;
    Routine StartAnimation() override;
    void LogoAppears() override;

private:
    Routine Leave(std::string soundID, std::string sceneName);
};
