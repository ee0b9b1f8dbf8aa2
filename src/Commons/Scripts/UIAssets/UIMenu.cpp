/*
 * Wires the options menu: the toggles act on the sound at once, and closing goes to the manager,
 * which lowers the blockers.
 */
#include "Commons/Scripts/UIAssets/UIMenu.h"

#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "engine/ui/Button.h"

void UIMenu::Load(Fields& fields) {
    ExitPanel::Load(fields);
    LoadSafeArea(fields);
    fields.Required("bgmToggle", bgmToggle);
    fields.Required("seToggle", seToggle);
    fields.Required("closeButton", closeButton);
}

void UIMenu::Init() {
    ExitPanel::Init();
    // On means audible while the call expects mute, so true is passed on as false.
    bgmToggle->onChange.Subscribe(this, [](bool isOn) { GameManager::SoundMuteBGM(!isOn); });
    seToggle->onChange.Subscribe(this, [](bool isOn) { GameManager::instance->SoundMuteSE(!isOn); });
    closeButton->onClick.Subscribe(&*UIManager::instance, &UIManager::MenuClose);
}
