#pragma once

#include "game/Scripts/YorunStage.h"

/// Stage 1: the ghost's key, a candle for the stone shrine, and the box in it that holds a tattered charm.
class YorunStage01 : public YorunStage {
public:
    void Load(Fields& fields) override;

    /// The small case's changer.
    void St01_Input_01(int num) { Change(*st01_input_01, "input_01", num); }
    Routine St01_Input_Clear_01();
    void St01_Input_Faild_01() {}
    void St01_Input_Reset_01() { ResetPuzzle(*st01_input_01); }
    /// One turn of the box's key: 0 is to the left.
    Routine St01_Input_02(int num);
    void St01_Input_Clear_02();
    void St01_Input_Faild_02();
    void St01_Input_Reset_02() { ResetPuzzle(*st01_input_02); }

    /// The tattered charm, brought to the ghost.
    Routine ClearEvent() { return ClearWith("ボロボロのお守り使用"); }
    void TutorialShow();
    void TutorialClose();

protected:
    void WirePuzzles() override;
    TapTable Taps() override;
    TapTable TapEvents() override;
    void FollowUps() override;
    Routine IntroPause() override { co_return; }
    void BeginPlay() override;
    Routine StartAnimation() override;

private:
    void FirstTalk();
    void GhostAppears();
    void GirlRecoils();
    void GirlSits();
    void SetCandle();
    void TakeBox();

    Ref<SceneObject> st01_get_candle;
    Ref<SceneObject> st01_get_match;
    Ref<SceneObject> st01_boardLock;
    /// The stone shrine, lit.
    Ref<SceneObject> st01_hokora;
    Ref<SceneObject> st01_use_candle;
    Ref<SceneObject> st01_get_box;
    /// The locks of the small case and of the box.
    Ref<GimmicChange> st01_input_01;
    Ref<GimmicTenkey> st01_input_02;
    Ref<SceneObject> tutorial;
    Ref<Button> tutorialClose;

    int eventGhost_01 = 0; ///< 1: talked to.
    int unlockBox = 0;     ///< 1: armed to give the charm.
    int eventTutorial = 0; ///< 1: armed to show the panel.
};
