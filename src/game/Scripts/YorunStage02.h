#pragma once

#include "game/Scripts/YorunGimmicMaicrowave.h"
#include "game/Scripts/YorunStage.h"

/// Stage 2: home to an empty house, a dinner to warm and to eat alone, and the rice cakes that were left for
/// afterwards.
class YorunStage02 : public YorunStage {
public:
    void Load(Fields& fields) override;
    void ScreenEvent(int nowScreen) override;

    /// The post box's changer.
    void St02_Input_01(int num) { Change(*st02_input_01, "input_02", num); }
    Routine St02_Input_Clear_01();
    void St02_Input_Faild_01() {}
    void St02_Input_Reset_01() { ResetPuzzle(*st02_input_01); }
    /// The microwave's panel, which is checked a second after its start button.
    void St02_InputCheck();
    Routine St02_Input_Clear_02();
    void St02_Input_Faild_02();

    /// Once both dishes are on the table.
    void EatStart();
    /// The ohagi, brought to the ghost.
    Routine ClearEvent() { return ClearWith("おはぎ使用"); }

protected:
    void WirePuzzles() override;
    TapTable Taps() override;
    TapTable TapEvents() override;
    void FollowUps() override;
    Routine IntroPause() override;
    void BeginPlay() override;

private:
    /// The steps of `eventFood01`. Each dish that is set is one, then sitting down, then each dish that is eaten up.
    enum Dinner { LAID = 2, EATEN = 5, OVER = 6 };

    void UnlockDoor();
    void RattleDoor();
    void FirstLookAtTable();
    void TakeMemo();
    void TakeUdon();
    /// Closing the item's view leads back to the table.
    void PickUpFromTable(const std::string& itemName, const std::string& textID);
    void PutUdonIn();
    void LookAtPanel();
    void SetDish(std::string itemName, Ref<SceneObject> dish, Ref<SceneObject> dishOnScreen);
    void Bite(ObjectList bites, Ref<SceneObject> dishOnScreen);
    void TakeOhagi();

    Routine MicrowaveCheckInvoke();

    Ref<SceneObject> st02_postLock;
    Ref<SceneObject> st02_key_01;
    /// The cold udon on the table.
    Ref<SceneObject> st02_udon;
    /// The dishes as the main screen shows them.
    Ref<SceneObject> st02_udon_screen;
    Ref<SceneObject> st02_salad_screen;
    Ref<SceneObject> st02_ohagi_screen;
    Ref<SceneObject> st02_chop_screen;
    Ref<SceneObject> st02_memo_01;
    Ref<SceneObject> st02_salad;
    /// The udon in the microwave, cold and warm.
    Ref<SceneObject> st02_use_food_01;
    Ref<SceneObject> st02_get_food_04;
    /// Leads to the panel, while there is something to warm.
    Ref<SceneObject> st02_microwaveLock;
    Ref<SceneObject> st02_set_food;
    Ref<SceneObject> st02_eat_udon;
    Ref<SceneObject> st02_eat_salad;
    /// What is left of each dish, bite by bite.
    ObjectList st02_eating_udon;
    ObjectList st02_eating_salad;
    Ref<SceneObject> st02_ohagi;
    /// The post box's lock, and the microwave's panel.
    Ref<GimmicChange> st02_input_01;
    Ref<YorunGimmicMaicrowave> st02_input_02;

    int eventDoor01 = 0;  ///< 1: has been at the house. 2: armed to go in.
    int eventTable01 = 0; ///< 1: looked at.
    int eventFood01 = 0;
};
