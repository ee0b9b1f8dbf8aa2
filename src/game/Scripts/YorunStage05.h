#pragma once

#include "Commons/Scripts/Game2DAssets/GimmicReplace.h"
#include "game/Scripts/YorunStage.h"

/// Stage 5: the ghost is fading. Two chores for the priest, the fortune machine and the charm shelf, earn a talisman.
class YorunStage05 : public YorunStage {
public:
    void Load(Fields& fields) override;
    void EventTextEnd(const std::string& textID) override;

    /// The fortune machine's changer.
    void St05_Input_01(int num) { Change(*st05_input_01, "input_02", num); }
    Routine St05_Input_Clear_01();
    void St05_Input_Faild_01() {}
    void St05_Input_Reset_01() { ResetPuzzle(*st05_input_01); }
    /// The charms on the shelf, swapped two at a time.
    void St05_Input_02(int num) { Swap(*st05_input_02, "put_02", num); }
    Routine St05_Input_Clear_02();
    void St05_Input_Faild_02() {}
    void St05_Input_Reset_02() { ResetPuzzle(*st05_input_02); }

    /// The talisman, brought to the ghost.
    Routine ClearEvent() { return ClearWith("お札使用"); }

protected:
    void WirePuzzles() override;
    TapTable Taps() override;
    TapTable TapEvents() override;
    void FollowUps() override;
    void BeginPlay() override;
    Routine ClearScenery() override;

private:
    void MeetPriest();
    Routine ManEvent();
    Routine CleanDirt();
    void FirstOpening();
    void SetBox();
    Routine ManEvent2();
    /// Some go and someone comes behind the cover. `coming` may be empty.
    Routine ChangePlaces(ObjectList leaving, Ref<SceneObject> coming);
    void MotherArrives();
    void GirlStands();
    Routine GirlOut();

    /// The plate on the fortune machine, and the two objects of the mud on it.
    Ref<SceneObject> st05_omikuji_hint;
    ObjectList st05_dirt;
    Ref<SceneObject> st05_lock;
    /// The place on the shelf for the box of charms.
    Ref<SceneObject> st05_use_box;
    /// The fortune machine's lock, and the charms on the shelf.
    Ref<GimmicChange> st05_input_01;
    Ref<GimmicReplace> st05_input_02;

    int eventMan = 0;     ///< 2: the priest has left. 3: armed to give the handkerchief.
    int cleanDirt = 0;    ///< 1: the plate is clean.
    int eventOmikuji = 0; ///< 1: opened. 2: armed to give the box. 3: given.
    int eventCharm = 0;   ///< 1: in order. 2: armed to give the talisman.
};
