#pragma once

#include "Commons/Scripts/Game2DAssets/GimmicChange.h"
#include "Commons/Scripts/Game2DAssets/GimmicReplace.h"
#include "Commons/Scripts/Game2DAssets/GimmicTenkey.h"
#include "engine/core/Fields.h"
#include "game/Scripts/YorunManager.h"

/// What the eight stages share, so that each script holds only its own story. A stage runs:
///
///     "stN冒頭" → BeginPlay → "stN開始" → play → ClearEvent → a talk → ClearEvent02 → "stNクリア" → the clear panel
///
/// and each arrow after a text is the back press that closes it. Other things that must wait for a text to close work
/// the same way: the action arms a step flag, and EventButtonBack fires it. The flags live only as long as the scene.
///
/// A stage's puzzle handlers are public members named after the puzzle: `St01_Input_01` takes a piece of
/// `st01_input_01`, and `St01_Input_Reset_01`, `St01_Input_Clear_01` and `St01_Input_Faild_01` answer its reset
/// trigger, its clear and its failure. WirePuzzles binds them. Each stage's clear action is its public `ClearEvent`.
class YorunStage : public YorunManager {
public:
    void GameAwake() override;
    void GameStart() override;
    void EventTextShow(const TextParam& textParam) override;
    void EventTextEnd(const std::string& textID) override;
    void EventButtonBack(bool textClose) override;
    void GimmicActions(const std::string& objectName) override;

protected:
    using Condition = TapTable::Condition;

    /// What taps on objects do, after the town has had its turn.
    virtual TapTable Taps() = 0;
    /// What the dialogue's tap events do, other than "wait" and "textup".
    virtual TapTable TapEvents() { return {}; }
    /// Binds the puzzles' triggers and events to the stage's handlers, once the framework has started.
    virtual void WirePuzzles() {}
    /// Fires the step flags that are armed, and the clear chain among them, in the order in which the stage tests them.
    /// Called on every back press.
    virtual void FollowUps() { ClearChain(); }
    /// Goes on from the clear action's talk to the last text, or from that to the clear, whichever is due.
    void ClearChain();

    Routine StartEvent() override;
    Routine StartAnimation() override;
    /// Between the uncovering and the intro's text.
    virtual Routine IntroPause();
    /// Behind the cover: the intro's figures leave, and those of the play take their places.
    virtual void BeginPlay() = 0;

    /// The clear action of most stages: marks the clear, fades the bars away and shows the talk that solves the stage.
    Routine ClearWith(std::string textID);
    /// The same, once the clear has been marked and the item bar seen to.
    Routine ClearTalk(std::string textID);
    /// Covers the screen, changes the scenery and shows the stage's last text.
    virtual Routine ClearEvent02();
    /// The part of that behind the cover.
    virtual Routine ClearScenery();
    virtual Routine Finish() { return StageClear(); }

    /// Marks a step as solved, for the hints. Here and below, an empty checkpoint stands for none.
    static void Checkpoint(const std::string& key);
    /// Moves a step flag on from `armed`, and answers whether it was there.
    static bool Fire(int& flag, int armed);
    /// Holds when the flag is at `value`, and then moves it on.
    static Condition Once(int& flag, int value);
    static Condition Selected(std::string itemName);

    /// Gives an item and shows it, with a text.
    void PickUp(const std::string& itemName, const std::string& textID, Situation situation = Situation::Item);
    /// The same as a solved step, for which some items may be spent.
    void Exchange(const std::vector<std::string>& spent, const std::string& checkpoint, const std::string& itemName,
                  const std::string& textID);
    /// Gives an item in the middle of a dialogue, which goes on over its view. Unlocks the item bar.
    void HandOver(const std::string& checkpoint, const std::string& itemName);
    /// Closes all views and opens that one.
    void ReopenView(const std::string& upName, Situation situation = Situation::Upscreen);

    // Actions for the rows of a table.

    /// Picks up a thing that lies about.
    Action Take(Ref<SceneObject> object, std::string checkpoint, std::string itemName, std::string textID);
    /// Exchange and HandOver.
    Action Turn(std::vector<std::string> spent, std::string checkpoint, std::string itemName, std::string textID);
    Action Receive(std::string checkpoint, std::string itemName);
    /// Opens a view from within another, with a text.
    Action Zoom(std::string upName, std::string textID);
    /// The same, with no text.
    Action Zoom(std::string upName);

    /// Has the puzzle's pieces call `input` with their index, and its reset trigger, its clear and its failure the
    /// other three. Routines are started.
    template <class Stage, class Input, class Reset, class Clear, class Faild>
    void Wire(TriggerPuzzle& puzzle, Input (Stage::*input)(int), Reset (Stage::*reset)(), Clear (Stage::*clear)(),
              Faild (Stage::*faild)()) {
        puzzle.SubscribeInput(this, [this, input](int num) { Do(input, num)(); });
        puzzle.reset->onRelease.Subscribe(this, Do(reset));
        puzzle.cleared.Subscribe(this, Do(clear));
        puzzle.faild.Subscribe(this, Do(faild));
    }
    /// Inputs: every change and every swap makes that sound and is checked at once.
    static void Change(GimmicChange& changer, const std::string& soundID, int num);
    static void Swap(GimmicReplace& swapper, const std::string& soundID, int num);
    /// Resets: the trigger clicks, and the puzzle starts again.
    static void ResetPuzzle(GimmicChange& changer);
    static void ResetPuzzle(GimmicTenkey& pad);
    static void ResetPuzzle(GimmicReplace& swapper);
    /// A solved puzzle takes no more taps, and is left in view for a second.
    Routine Solved(Ref<TriggerPuzzle> puzzle);
    /// A solved lock comes off, and its container is shown, ready to be opened by its closed look.
    Routine Unlock(Ref<TriggerPuzzle> puzzle, Ref<SceneObject> lock, Ref<SceneObject> closedLook, std::string upName,
                   std::string textID);

    /// Checks a pad after a second in event mode, which the pad's clear or failure must end.
    Routine TenekyCheckInvoke(Ref<GimmicTenkey> pad);
    /// Ends event mode over an open view.
    void BackToView();
    /// These end it with a text: the lock of a box in her hand has sprung, or a puzzle must be tried again.
    void BoxOpens(const GimmicTenkey& lock, const std::string& textID);
    void Refuse(const TriggerPuzzle& puzzle, const std::string& textID);

    /// 0, then 1 from the clear action on and 2 from ClearEvent02 on.
    int eventClear = 0;

private:
    /// "st", the stage's number and `ending`.
    std::string StageText(std::string_view ending) const;

    TapTable taps;
    TapTable tapEvents;
};
