#pragma once

#include "Commons/Scripts/Game2DAssets/GimmicKeyboard.h"
#include "game/Scripts/YorunStage.h"

/// Stage 8: her parents' two charms each hide a word. The one that she writes into a new charm chooses the ending.
class YorunStage08 : public YorunStage {
public:
    void Load(Fields& fields) override;

    /// The water fortune's changer.
    void St08_Input_01(int num) { Change(*st08_input_01, "write_01", num); }
    Routine St08_Input_Clear_01();
    void St08_Input_Faild_01() {}
    void St08_Input_Reset_01() { ResetPuzzle(*st08_input_01); }
    /// The finished charm, brought to the ghost.
    Routine ClearEvent() { return ClearWith("新しいお守り（完成）使用"); }

    /// The tattered charm, and her mother's, opened up.
    void OpenCharm01();
    Routine OpenCharm02();
    /// The fortune's paper on the water mirror, whose writing shows and brings up a key.
    Routine St08_WaterPaper();
    /// The word typed on the keyboard: the ending's choice, or the way back to the desk.
    Routine St08_Input_Clear_02();
    Routine St08_Input_Faild_02();
    /// The new charm, finished once its word is stamped.
    Routine CreateCharm03();

protected:
    void WirePuzzles() override;
    TapTable Taps() override;
    TapTable TapEvents() override;
    void FollowUps() override;
    void BeginPlay() override;
    Routine ClearEvent02() override;
    Routine Finish() override { return LastStageClear(endingMode); }

    /// Open is the front.
    virtual void St08_Handkerchief(bool open, bool sound) { Toggle(st08_handkerchief_flip, "put_02", open, sound); }

private:
    void UnfoldCharm01();
    void ReadFathersLetter();
    void ReadLetter(std::string upName, std::string textID);
    Routine CharmMother();
    /// One item becomes another, and for a second a view shows it happening.
    Routine Refold(std::string spent, std::string upName, std::string itemName);
    void TakeHandkerchief();
    void FloatHandkerchief();
    void FloatPaperAgain();
    void TakeKey();
    void UnlockLocker();
    void TakeOrigami();
    void FoldOrigami();
    void OpenCase();

    Ref<SceneObject> st08_case;
    Ref<SceneObject> st08_case_screen;
    Ref<SceneObject> st08_handkerchief;
    Ref<SceneObject> st08_handkerchief_screen;
    /// Its front and its back.
    ObjectList st08_handkerchief_flip;
    Ref<SceneObject> st08_locker_lock;
    /// The handkerchief and the wet paper, lying on the water.
    Ref<SceneObject> st08_handkerchief_hint;
    Ref<SceneObject> st08_paper_hint_02;
    /// The paper on the water, before and after its writing appears.
    ObjectList st08_paper_water;
    /// Leads to the water fortune's form.
    Ref<SceneObject> st08_lock_01;
    Ref<SceneObject> st08_key;
    Ref<SceneObject> st08_key_screen;
    /// The key, once it is in the locker's lock.
    Ref<SceneObject> st08_locker_key;
    Ref<SceneObject> st08_origami;
    /// The water fortune, and the word.
    Ref<GimmicChange> st08_input_01;
    Ref<GimmicKeyboard> st08_input_02;

    // Each of these is 1 after the first time.
    int eventDesk = 0;
    int eventHandkerchief = 0;
    int eventBrother = 0;
    int eventMan = 0;
    int eventMother = 0;
    int eventCase = 0;
    int eventCharmLetter = 0;

    int eventOrigami = 0; ///< 1: taken. 2: talked over with the ghost.
    int eventLetter = 0;  ///< 1: armed to finish the charm.
    int eventWord = 0;    ///< 1: his letter has been read. 2: a word has been written.
    int endingMode = 0;   ///< 1: the farewell. 2: the treasure.
};
