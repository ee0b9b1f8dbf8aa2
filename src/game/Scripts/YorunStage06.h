#pragma once

#include "game/Scripts/YorunStage.h"

/// Stage 6: gossip at the station leads to her mother's box, and the photograph in that to the water mirror. Arriving
/// there clears the stage.
class YorunStage06 : public YorunStage {
public:
    void Load(Fields& fields) override;
    void ScreenEvent(int nowScreen) override;

    /// The locks of the bicycle and of the box: two changers, each with its pieces, its reset, its clear and its
    /// failure.
    void St06_Input_01(int num) { Change(*st06_input_01, "input_02", num); }
    void St06_Input_Reset_01() { ResetPuzzle(*st06_input_01); }
    Routine St06_Input_Clear_01();
    void St06_Input_Faild_01() {}
    void St06_Input_02(int num) { Change(*st06_input_02, "input_01", num); }
    void St06_Input_Reset_02() { ResetPuzzle(*st06_input_02); }
    Routine St06_Input_Clear_02();
    void St06_Input_Faild_02() {}

    /// She finds her mother at the water mirror. The arrival there is the clear action, and marks the clear.
    Routine ClearEvent();

protected:
    void WirePuzzles() override;
    TapTable Taps() override;
    TapTable TapEvents() override;
    void FollowUps() override;
    void BeginPlay() override;
    Routine ClearScenery() override;

    virtual void St06_Box_Open(bool open, bool sound) { Toggle(st06_boxOpen, "open_01", open, sound); }

private:
    void UseKey();
    void OverhearGossip();
    void TalkOfBox();
    void TakeDiary();
    void ReadDiary();
    void ShowPhoto();
    void MotherTurns();

    /// The bicycle's key, lying about and in its lock.
    Ref<SceneObject> st06_key;
    Ref<SceneObject> st06_use_key;
    Ref<SceneObject> st06_box;
    Ref<SceneObject> st06_box_lock;
    /// The box's open look and its closed one.
    ObjectList st06_boxOpen;
    Ref<SceneObject> st06_diary;
    Ref<SceneObject> st06_photo;
    /// The locks of the bicycle and of the box.
    Ref<GimmicChange> st06_input_01;
    Ref<GimmicChange> st06_input_02;

    int eventBicycle = 0; ///< 1: free to ride.
    int eventBox = 0;     ///< 1: has appeared. 2: has been talked about.
    int lockBicycle = 0;  ///< 1: the key is in.
    int eventPhoto = 0;   ///< 1: shown to the ghost.
    int eventStation = 0; ///< 1: visited.
};
