/*
 * Runs the panel between stages: Init picks the number's picture, and the next button plays its
 * sound and starts the scene change as a routine.
 */
#include "Commons/Scripts/UIAssets/UIJoint.h"

#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void UIJoint::Load(Fields& fields) {
    ExitPanel::Load(fields);
    LoadSafeArea(fields);
    fields.Required("nextButton", nextButton);
    fields.Optional("reportButton", reportButton);
    fields.Required("stageNum", stageNum);
    fields.Required("numSprite", numSprite);
}

void UIJoint::Init() {
    ExitPanel::Init();
    nextButton->onClick.Subscribe(this, &UIJoint::OnNextButton);
    // The stage number is used as an index without an offset, and at() throws if the list has no
    // such entry.
    stageNum->sprite = numSprite.at(static_cast<std::size_t>(GameManager::instance->stageNum));
}

void UIJoint::OnNextButton() {
    GameManager& game = *GameManager::instance;
    PlaySE(game.settings->SE_BUTTON_MENUNEXT);
    StartRoutine(game.SceneChange(game.settings->SCENE_NEXT, 2));
}
