#pragma once

#include "Commons/Scripts/Game2DAssets/GimmicDrag.h"
#include "game/Scripts/YorunGimmicBook.h"
#include "game/Scripts/YorunStage.h"

/// Stage 3: a torn photo leads to the gentians by the river, and some homework earns a bottle to put one in.
class YorunStage03 : public YorunStage {
public:
    void Load(Fields& fields) override;
    void GameStart() override;
    void ScreenMoveButtonCheck(int nowScreen) override;

protected:
    TapTable Taps() override;
    void FollowUps() override;
    void BeginPlay() override;

private:
    void LayOutScraps();
    void TakeDictionary();
    void TakeRindou();
    void MeetFriends();
    void GiveHomework();

    void St03_BookNextPage();
    Routine St03_Input_Clear_01();
    Routine St03_Input_Clear_02();
    void BlankHomework() const;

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
