#pragma once

#include "Commons/Scripts/TitleScene.h"

/// The smallest title: one button to the first stage, and one to the stage select.
class SampleTitleManager : public TitleScene {
public:
    void GameStart() override;

    void OnStartButton() { Leave(settings->SE_BUTTON_TITLESTART, "Start"); }
    void OnLoadButton() { Leave(settings->SE_BUTTON_TITLELOAD, "Select"); }

private:
    void Leave(const std::string& sound, const std::string& sceneName);
};
