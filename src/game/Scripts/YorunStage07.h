#pragma once

#include "game/Scripts/YorunGimmicCup.h"
#include "game/Scripts/YorunStage.h"

#include <optional>

/// Stage 7: a letter to her mother, and a bracelet to go with it, braided on a paper cup.
class YorunStage07 : public YorunStage {
public:
    void Load(Fields& fields) override;

    /// The drawer's nine keys, each of which goes down once. A full pad is checked after a second.
    void St07_Input_01(int num);
    void St07_Input_Clear_01();
    void St07_Input_Faild_01();
    void St07_Input_Reset_01();
    /// The braid, checked a second after its seventh thread.
    void St07_Input_02(int num);
    void St07_Input_Clear_02();
    void St07_Input_Faild_02() { Refuse(*st07_input_02, "組紐失敗"); }
    void St07_Input_Reset_02() { ResetPuzzle(*st07_input_02); }

    void EventTextEnd(const std::string& textID) override;

    /// The letter, given to her mother.
    Routine ClearEvent() { return ClearTalk("お母さんへの手紙使用"); }

protected:
    void WirePuzzles() override;
    TapTable Taps() override;
    TapTable TapEvents() override;
    void FollowUps() override;
    void BeginPlay() override;
    Routine ClearEvent02() override;
    Routine ClearScenery() override;

private:
    void GhostAppears();
    /// Lifts a note off the pile, which frees what lies under it.
    void Lift(Ref<SceneObject> note, Ref<SceneObject> under);
    void TakeLetterSet();
    void LayOutLetterSet();
    Routine WriteLetter();
    Routine PutLetterAway();
    void GetLetter();
    void GiveTea();
    void GetBracelet();
    Routine PackLetter();
    Routine GiveLetter();
    void MotherReads();

    /// A key that is down is grey and takes no taps.
    void SetKeyDown(int num, bool down) const;
    void RaiseKeys() const;

    Ref<SceneObject> st07_drawer_lock;
    /// In the drawer, from the top: notes 0 and 1, the letter set, note 2, the thread.
    ObjectList st07_notes;
    Ref<SceneObject> st07_letter_01;
    Ref<SceneObject> st07_braid;
    /// The place on the desk for the letter set, and the set lying there.
    Ref<SceneObject> st07_use_letter;
    Ref<SceneObject> st07_letter;
    Ref<SceneObject> st07_case;
    Ref<SceneObject> st07_case_screen;
    /// The letter before and after it is tied up.
    ObjectList st07_packLetter;
    /// The drawer's nine keys, and the braid.
    Ref<GimmicTenkey> st07_input_01;
    Ref<YorunGimmicCup> st07_input_02;

    /// The notebook on top of the pile while she reads its cover, and what it will free.
    struct Reading {
        Ref<SceneObject> note;
        Ref<SceneObject> under;
        std::string textID;
    };
    std::optional<Reading> reading;

    int getCup = 0;      ///< 1: armed to give the tea. 3: armed to give the empty cup.
    int eventLetter = 0; ///< 1: the letter set is laid out.
};
