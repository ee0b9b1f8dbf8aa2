/*
 * Shows one screen at a time by swapping positions. Init must run while screen 0 is in view, since
 * its position becomes the place in view.
 */
#include "Commons/Scripts/Game2DAssets/GameScreen.h"

#include "engine/core/Fields.h"

void GameScreen::ScreenSettings::Load(Fields& fields) {
    fields.Required("screenObject", screenObject);
    fields.Optional("screenName", screenName);
}

void GameScreen::Load(Fields& fields) {
    ScreenContainer::Load(fields);
    fields.Required("settings", settings);
}

void GameScreen::Init() {
    basePosition = ScreenObject(0).position;
    blocker = FindBlocker();
}

SceneObject& GameScreen::ScreenObject(int screenNum) const {
    return *settings.at(static_cast<std::size_t>(screenNum)).screenObject;
}

std::string GameScreen::ScreenMove(int screenNum) {
    // An unknown number raises here, before anything changes. Swaps shuffle the waiting places:
    // with screens at 0, 20 and 40, moving to 2 leaves screen 0 at 40.
    SceneObject& next = ScreenObject(screenNum);
    prevScreen = std::exchange(nowScreen, screenNum);
    ScreenObject(prevScreen).position = next.position;
    next.position = basePosition;
    return settings[static_cast<std::size_t>(screenNum)].screenName;
}
