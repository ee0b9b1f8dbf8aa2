#pragma once

#include "Commons/Scripts/Game2DAssets/ScreenContainer.h"

/// The main screens, of which exactly one is in view. Screen 0 is there when the scene begins.
class GameScreen : public ScreenContainer {
public:
    struct ScreenSettings {
        Ref<SceneObject> screenObject;
        std::string screenName;

        void Load(Fields& fields);
    };

    /// By screen number.
    std::vector<ScreenSettings> settings;
    int nowScreen = 0;
    int prevScreen = 0;

    void Load(Fields& fields) override;

    void Init();
    /// Swaps that screen with the one in view, and answers its name.
    std::string ScreenMove(int screenNum);
    SceneObject& ScreenObject(int screenNum) const;

private:
    /// The place of the screen in view.
    Vec3 basePosition{0};
};
