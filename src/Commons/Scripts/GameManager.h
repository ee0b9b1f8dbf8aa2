#pragma once

#include "Commons/Scripts/Game2DAssets/GameScreen.h"
#include "Commons/Scripts/Game2DAssets/GameSettings.h"
#include "Commons/Scripts/Game2DAssets/GameUpscreen.h"
#include "Commons/Scripts/TextAssets/TextData.h"

class HintController;
class ItemSettings;

/// Base of every scene's controller. It sets the scene up, turns presses into taps on named objects, and is where
/// screens, zoom views, items and dialogue are operated. The UI reports to it through hooks, which a scene overrides;
/// an override calls the base first.
class GameManager : public Component {
public:
    enum class MoveDirection { Left, Right, Center };

    /// How a zoom view was opened.
    enum class Situation {
        Upscreen, ///< By a tap on its object.
        Item,     ///< By a script, as a rule to show a new item.
        NoSound,
        Layer, ///< Over the open view, which stays.
    };

    static constexpr const char* SCENE_NEXT = "next";
    static constexpr const char* SCENE_RETRY = "retry";
    /// What the names of stage scenes begin with.
    static constexpr const char* SCENE_STAGE = "Stage";
    /// What the names of the items' zoom views contain.
    static constexpr const char* UP_ITEM_NAME = "item";

    static inline Ref<GameManager> instance;

    Ref<GameSettings> settings;
    /// The menu scenes have none of these.
    Ref<ItemSettings> items;
    Ref<GameScreen> screen;
    Ref<GameUpscreen> upScreen;
    Ref<HintController> hintController;

    /// -1 outside the stages.
    int stageNum = -1;
    /// Taps on objects are ignored while it is set.
    bool gimmicLimiter = false;
    /// Requests to show a banner or a rectangle ad are ignored while it is set.
    bool adsLimiter = false;

    void Load(Fields& fields) override;

    // Hooks.

    virtual void GameAwake() {}
    /// Sets the framework up. It leaves the screen covered and blocked: lifting both is up to the scene.
    virtual void GameStart();
    /// Every frame, in stages only.
    virtual void GameUpdate(float /*deltaTime*/) {}
    /// The typing has reached a gimmick tag.
    virtual void EventTextScroll(const std::string& /*gimmicTag*/) {}
    /// A row with a tap event begins.
    virtual void EventTextShow(const TextParam& /*textParam*/) {}
    /// The dialogue window closes. The id is empty if no dialogue was open.
    virtual void EventTextEnd(const std::string& /*textID*/) {}
    virtual void EventButtonTap() {}
    /// `textClose` is true if the press closed only the dialogue, and no zoom view.
    virtual void EventButtonBack(bool /*textClose*/) {}
    /// Fades music and picture out over `time` seconds, then loads the scene that `sceneName` stands for.
    virtual Routine SceneChange(std::string sceneName, float time);
    virtual void StageScreenMove(MoveDirection /*move*/) {}
    /// After every change of screen, and after ScreenMoveButtonCheck.
    virtual void ScreenEvent(int /*nowScreen*/) {}
    virtual void ScreenMoveButtonCheck(int /*nowScreen*/) {}
    /// A zoom view has opened.
    virtual void UpscreenSituation(Situation /*situation*/) {}
    /// Puts an item into the bar; with `use` it is announced and selected.
    virtual void ItemGet(const std::string& itemName, bool use);
    /// An object was tapped. Opens the zoom view of the same name, if there is one.
    virtual void GimmicActions(const std::string& objectName);
    /// The clear panel was pressed.
    virtual Routine ShowJoint();
    /// Hides the bars and blocks all taps, for a timed event.
    virtual void EventMode(bool enabled);

    /// Dispatches a press that has reached a collider of the scene, or a flat one, which swallows it.
    void Gimmic(const SceneObject* obj3d, const SceneObject* obj2d);

    void ScreenMove(int move);
    /// Moves behind the transition panel, which takes `time` seconds each way.
    Routine ScreenFadeMove(int move, float time);

    void UpscreenShow(const std::string& upName, Situation situation);
    /// Replaces the open view, or opens one if none is open.
    void UpscreenChange(const std::string& upName, Situation situation);
    void UpscreenBack();
    /// Closes all views, and the dialogue with them.
    void UpscreenClose();
    /// Raises or lowers the blockers of both the screens and the views.
    void SetBlockers(bool raised);

    /// Opens a dialogue at row `textNum`. An unknown id raises before anything changes.
    void TextShow(const std::string& textID, int textNum = 0, bool isSkip = false);
    void TextClose();

    /// A box of the item bar was tapped.
    void ItemSelect(int boxNum);
    void ItemTextShow(const std::string& text);
    /// Takes the item out of the bar.
    static void ItemUse(const std::string& itemName);
    /// Both also accept a part of an item's name.
    static bool CheckItemInventory(const std::string& itemName);
    static bool CheckItemSelect(const std::string& itemName);

    /// These apply a mute setting and store it.
    static void SoundMuteBGM(bool mute);
    void SoundMuteSE(bool mute);
    static bool IsMuteStored(const char* key);

    void StageSave() const;
    static bool IsStageCleared(int stage);

    void AdsBanner(bool show) const;
    void AdsRectangle(bool show) const;
    static void AdsInterstitial();
    /// Has the zoom views' camera off for a frame, so that it starts again from the views as they are now.
    Routine ZoomCameraReset();

protected:
    virtual Routine StageClear();

    /// Stays in event mode for that long.
    Routine EventFor(float seconds);
    /// Stores the clear, and takes the stage out of the player's hands.
    void EndStage();

    static void ApplyStoredMutes();
    /// Stores the stage number, -1 for none, and loads the scene.
    static void LoadScene(const std::string& scene, int stage);
    /// Loads the scene that the name stands for, as SceneChange ends. A name that stands for none is an error.
    virtual void Route(const std::string& sceneName);

    void OnCreate() final;
    void OnStart() final { GameStart(); }
    void OnUpdate() final;
    void OnPause(bool paused) final;

private:
    void NextAndRetry(std::string_view mode) const;
    void ScreenArrived();
    /// Has the views that a tap within `place` can open made ready to draw.
    void PrefetchViews(SceneObject& place) const;

    Routine GimmicLimiter();
    static Routine SoundReset();
};
