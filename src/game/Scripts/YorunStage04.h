#pragma once

#include "game/Scripts/YorunStage.h"

/// Stage 4: her brother is blamed for thefts at the shop. The thief is a cat, who has to be lured away from its hoard.
class YorunStage04 : public YorunStage {
public:
    void Load(Fields& fields) override;
    void ScreenEvent(int nowScreen) override;

    /// One notch of the piggy bank's dial: 0 is to the left. Its start button checks.
    void St04_Input_01(int num);
    void St04_Input_Clear_01();
    void St04_Input_Faild_01();
    void St04_Input_Reset_01();

    /// Her brother, on her first visit to the shop.
    Routine BrotherEvent();
    /// The cat eats, and leaves its hoard.
    Routine CatEvent();
    /// The goods are returned, and she goes home.
    Routine BackHome();
    /// The fruits, brought to the ghost.
    Routine ClearEvent() { return ClearWith("新鮮な果物使用"); }

protected:
    void WirePuzzles() override;
    TapTable Taps() override;
    TapTable TapEvents() override;
    void FollowUps() override;
    void BeginPlay() override;

private:
    /// Degrees for one notch to the right.
    static constexpr float DIAL_ROTATION = -36;

    void BrotherArrives();
    void BrotherLeaves();
    void GirlTurnsBack();
    void MeetBrother();
    void TellOfCat();
    void Examine(Ref<SceneObject> trace, std::string textID);
    void GhostGoesToRiver();
    void BuyCan();
    void OpenCan();
    void FishForCord();
    void FishForGoods();
    void GetGoods();
    void ReturnGoods();

    /// The piggy bank's dial, and its picture.
    Ref<GimmicTenkey> st04_input_01;
    Ref<SceneObject> st04_input_target_01;
    /// The two traces at the shop's door.
    Ref<SceneObject> st04_foot;
    Ref<SceneObject> st04_grass;
    /// The trace that she is looking at: it stays drawn until her words about it are done.
    Ref<SceneObject> examined;
    Ref<SceneObject> st04_cat_01;
    /// The stolen goods, and the sparkle on them.
    Ref<SceneObject> st04_gomi_01;
    Ref<SceneObject> st04_kira_01;
    Ref<SceneObject> st04_stick;
    /// The cord as it lies under the vending machine.
    Ref<SceneObject> st04_cord;
    /// The stick under the vending machine, and the long one in the pipe.
    Ref<SceneObject> st04_use_stick;
    Ref<SceneObject> st04_use_stick_02;
    /// Her brother's look once the stolen goods clear his name.
    engine::Sprite brotherCleared;

    int eventBrother = 0; ///< 1: the first talk is open.
    int eventCheck = 0;   ///< The traces examined; 2 is armed. 3: the ghost is at the river. 4: he was met there.
    int eventCat = 0;     ///< 1: seen. 2: armed to give the brother's money. 3: given.
    int unlockBox = 0;    ///< 1: armed to give the savings.
    int eventVending = 0; ///< 1: armed to give the cord.
    int eventShop = 0;    ///< 1: the goods are back, armed to go home.
};
