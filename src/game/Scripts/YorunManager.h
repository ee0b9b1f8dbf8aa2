#pragma once

#include "Commons/Scripts/PlainSceneManager.h"
#include "Commons/Scripts/TextAssets/TextPause.h"
#include "game/Scripts/Stagecraft.h"
#include "game/Scripts/TapTable.h"

/// Base of every scene that is set in the town: the stages, the opening and the endings. It holds what they share: the
/// ways between the screens, the town's own objects, and the clearing of a stage.
class YorunManager : public PlainSceneManager {
public:
    /// Screens 0 to 8 are the town.
    static constexpr int EVENT_SCREEN = 9;

    void GameAwake() override;
    void GameStart() override;
    void EventButtonBack(bool textClose) override;
    void StageScreenMove(MoveDirection move) override;
    void ScreenMoveButtonCheck(int nowScreen) override;
    void ItemGet(const std::string& itemName, bool use) override;
    void GimmicActions(const std::string& objectName) override;
    Routine ShowJoint() override;
    /// Also locks the item bar, and leaves the zoom view's close button alone.
    void EventMode(bool enabled) override;

protected:
    using Action = TapTable::Action;

    Routine StageClear() override;
    /// Goes on to ending 1 or 2, with no clear panel.
    Routine LastStageClear(int endingMode);
    Routine StartEvent() override;
    Routine StartAnimation() override;
    /// Uncovers the screen, without the bars and with that music.
    static Routine RaiseCurtain(std::string music);

    /// Silently closes everything in the town that can be opened.
    virtual void ObjectClose();
    virtual void Sc00_Light_Open_02(bool open, bool sound) { Toggle("Sc00_Light_Open_02", "open_01", open, sound); }
    virtual void Sc00_Board_Open(bool open, bool sound) { Toggle("Sc00_Board_Open", "open_02", open, sound); }
    virtual void Sc02_Post_Open(bool open, bool sound) { Toggle("Sc02_Post_Open", "open_03", open, sound); }
    virtual void Sc03_Microwave_Open(bool open, bool sound) { Toggle("Sc03_Microwave_Open", "open_04", open, sound); }
    virtual void Sc03_Fridge_Open(bool open, bool sound) { Toggle("Sc03_Fridge_Open", "open_05", open, sound); }
    virtual void Sc03_Sink_Open(bool open, bool sound);
    virtual void Sc04_Drawer_Open_01(bool open, bool sound) { Toggle("Sc04_Drawer_Open_01", "drawer_01", open, sound); }
    virtual void Sc04_Drawer_Open_02(bool open, bool sound) { Toggle("Sc04_Drawer_Open_02", "drawer_01", open, sound); }
    virtual void Sc04_Drawer_Open_03(bool open, bool sound) { Toggle("Sc04_Drawer_Open_03", "drawer_01", open, sound); }
    virtual void Sc06_Omikuji_Open(bool open, bool sound) { Toggle("Sc06_Omikuji_Open", "open_06", open, sound); }
    virtual void Sc07_Locker_Open(bool open, bool sound) { Toggle("Sc07_Locker_Open", "open_06", open, sound); }
    /// `looks` are the open look and the closed one.
    static void Toggle(const ObjectList& looks, const std::string& soundID, bool open, bool sound);

    /// An entry of one of the main screens' lists, or of one of the zoom views'.
    SceneObject& OnScreen(const std::string& list, std::size_t index) const { return screen->Entry(list, index); }
    SceneObject& InView(const std::string& list, std::size_t index) const { return upScreen->Entry(list, index); }
    void BlockScreen() const { screen->blocker->SetActive(true); }

    /// A dialogue on a main screen. It lies over the text view, so that one back press ends both.
    void TalkShow(const std::string& textID);
    /// Fades to another screen, with that sound.
    void Travel(int screenNum, const std::string& soundID);

    // Actions for the rows of a table.

    Action Say(std::string textID);
    Action Talk(std::string textID);
    /// Calls a method of this scene, or starts it if it is a routine.
    template <class Scene, class Result, class... Params, class... Args>
    Action Do(Result (Scene::*method)(Params...), Args... args) {
        return [scene = static_cast<Scene*>(this), method, args...] {
            if constexpr (std::is_same_v<Result, Routine>)
                scene->StartRoutine((scene->*method)(args...));
            else
                (scene->*method)(args...);
        };
    }

    /// The delayed answer check that is still waiting, if there is one.
    RoutineHandle inputInvokeCheck;

private:
    void Toggle(const std::string& list, const std::string& soundID, bool open, bool sound) const;
    void Walk(int screenNum, const std::string& soundID);
    TapTable TownTaps();

    TapTable townTaps;
};
