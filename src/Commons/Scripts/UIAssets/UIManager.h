#pragma once

#include "Commons/Scripts/UIAssets/UIItem.h"
#include "Commons/Scripts/UIAssets/UIMove.h"
#include "Commons/Scripts/UIAssets/UIText.h"
#include "Commons/Scripts/UIAssets/UITransition.h"

class Draw;
class UIClear;
class UIHint;
class UIInteract;
class UIJoint;
class UILog;
class UIMenu;
class UIResult;

/// The root of a scene's UI. It holds the bars and the panels, wires their buttons, and turns presses into the scene
/// controller's hooks. A menu scene sets only `uiTransition` and never calls Init.
class UIManager : public Component {
public:
    // What the interact bar offers.
    static constexpr std::string_view BUTTON_NONE = "none";
    static constexpr std::string_view BUTTON_TAP = "tap";
    static constexpr std::string_view BUTTON_BACK = "back";
    static constexpr std::string_view BUTTON_CLOSE = "close";
    // What a back press closes.
    static constexpr std::string_view BACK_BUTTON_TEXT = "text";
    static constexpr std::string_view BACK_BUTTON_UP = "upScreen";

    static inline Ref<UIManager> instance;

    Ref<Camera> uiCamera;
    Ref<SceneObject> header;
    Ref<SceneObject> footer;
    /// Comes and goes with the footer. May be left out, like the next two.
    Ref<SceneObject> options;
    /// The tap catcher, which covers the screen while a text is open.
    Ref<Button> interactAll;
    /// The zoom views' close button.
    Ref<Button> upClose;
    Ref<UIItem> uiItem;
    Ref<Button> logButton;
    Ref<Button> memoButton;
    Ref<Button> menuButton;
    Ref<Button> hintButton;
    Ref<UIMove> uiMove;
    Ref<UIInteract> uiInteract;
    Ref<UIText> uiText;
    Ref<UILog> uiLog;
    Ref<UIMenu> uiMenu;
    Ref<UIHint> uiHint;
    Ref<UIJoint> uiJoint;
    Ref<UIClear> uiClear;
    Ref<UIResult> uiResult;
    Ref<UITransition> uiTransition;
    Ref<Draw> draw;

    void Load(Fields& fields) override;

    /// Leaves the screen covered.
    void Init();
    /// Moves each bar clear of its own edge of the screen.
    void ToolbarMargin() const;
    static void SafeAreaMargin(const std::vector<Ref<Rect>>& headers, const std::vector<Ref<Rect>>& footers);

    void ChangeButtonInteract(std::string_view buttonName) const;
    void ChangeBackButton(std::string_view buttonName) const;

    void OnInteractAll();
    /// Presses whichever interact button is showing.
    void InteractAll();
    void InteractTap();
    void InteractBack();
    void InteractClose();
    void OnTextAuto();
    /// Reads on by itself, a row every `autoSpeed` seconds, until a press or the end of the dialogue stops it.
    Routine TextAuto();

    void MoveLeft();
    void MoveRight();
    void MoveCenter();

    void MenuShow();
    void MenuClose();
    void HintShow();
    void HintClose();
    void JointShow();
    void JointClose();
    void LogShow();
    void LogClose();
    void DrawWindowShow();
    void DrawWindowClose();

protected:
    void OnCreate() override { instance = this; }

private:
    Routine InteractLimiter();

    bool interactLimit = false;
    RoutineHandle autoMode;
};
