#pragma once

#include "Commons/Scripts/Game2DAssets/GimmicDrag.h"
#include "game/Scripts/YorunGimmicBook.h"
#include "game/Scripts/YorunStage.h"

/// Stage 3: a torn photo leads to the gentians by the river, and some homework earns a bottle to put one in.
class YorunStage03 : public YorunStage {
public:
    void Load(Fields& fields) override;
    void ScreenMoveButtonCheck(int nowScreen) override;

    /// Any page of the plant book turns it.
    void St03_BookNextPage();
    /// The photo's scraps, laid in place.
    Routine St03_Input_Clear_01();
    /// The homework's changer. Its reset leaves the cells blank.
    void St03_Input_02(int num) { Change(*st03_input_02, "write_01", num); }
    Routine St03_Input_Clear_02();
    void St03_Input_Reset_02();
    void St03_Input_Faild_02() {}

    /// The gentian in its bottle, brought to the ghost.
    Routine ClearEvent() { return ClearWith("活けたリンドウ使用"); }

protected:
    void WirePuzzles() override;
    TapTable Taps() override;
    void FollowUps() override;
    void BeginPlay() override;
    /// The gentian stands in its bottle beside him while he remembers.
    Routine ClearScenery() override;

private:
    void LayOutScraps();
    void TakeDictionary();
    void TakeRindou();
    void MeetFriends();
    void GiveHomework();

    Ref<YorunGimmicBook> st03_dictionary_page;
    /// The photo's scraps, and the homework.
    Ref<GimmicDrag> st03_input_01;
    Ref<GimmicChange> st03_input_02;
    Ref<SceneObject> st03_scraps;
    Ref<SceneObject> st03_rindou;
    /// An empty cell of the homework.
    engine::Sprite sys_alpha;
    /// みお and けんた once he has given away the bottle.
    engine::Sprite friendsGiven;

    int eventDictionary = 0; ///< 1: the gentian's page is being talked about. 2: it has been.
    int eventPhoto = 0;      ///< 1: restored, which opens the way to the river.
    int eventRindou = 0;     ///< 1: looked at.
    int eventFriends = 0;    ///< 1: talked to. 2: armed to give the bottle.
    int eventFridge = 0;     ///< 1: has a remark to make, once.
};
