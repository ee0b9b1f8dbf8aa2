/*
 * Connects the two title buttons to Leave, which plays a sound and starts the change of scene.
 */
#include "Samples/Scripts/SampleTitleManager.h"

#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "engine/ui/Button.h"

void SampleTitleManager::GameStart() {
    buttonStart->onClick.Subscribe(this, &SampleTitleManager::OnStartButton);
    buttonLoad->onClick.Subscribe(this, &SampleTitleManager::OnLoadButton);
    StartMenu();
}

void SampleTitleManager::Leave(const std::string& sound, const std::string& sceneName) {
    PlaySE(sound);
    // Switched off before the change starts, so that a second tap does not start another.
    SetButtonsInteractable(false);
    StartRoutine(SceneChange(sceneName, 2));
}
