#pragma once

#include "Commons/Scripts/PlainSceneManager.h"

#include <map>

/// The gallery: pages of buttons, each named like the picture that it opens. A picture's children are its variants.
/// Pictures and their labels have "Screen" or "Ending" in their names.
class YorunGalaryManager : public PlainSceneManager {
public:
    /// The grid, which holds the pages.
    Ref<SceneObject> galary;
    ObjectList galaryPages;
    std::vector<Ref<Button>> galaryButtons;
    /// Both pairs of arrows are previous, then next.
    std::vector<Ref<Button>> galaryArrows;
    Ref<Button> buttonTitle;

    /// The overlay on an open picture. A tap on the picture brings it back once `uiClose` has hidden it.
    Ref<SceneObject> menu;
    std::vector<Ref<Button>> diffArrows;
    Ref<Button> uiClose;
    Ref<Button> screenClose;
    /// The parents of the pictures and of their labels.
    Ref<SceneObject> galaryScreen;
    Ref<SceneObject> galaryName;
    /// Shown with a picture that has several variants.
    Ref<SceneObject> galaryMenuCharacter;
    /// These open only once their ending has been reached.
    Ref<Button> ending_01;
    Ref<Button> ending_02;

    void Load(Fields& fields) override;
    void GameStart() override;
    void GimmicActions(const std::string& objectName) override;

    void OnTitleButton();
    void OnSelectButton(const std::string& stageName);
    void OnNextPage() { TurnPage(1); }
    void OnPrevPage() { TurnPage(-1); }
    void OnShowGalary(const std::string& id);
    void OnCloseGalary();
    void OnShowMenu() { menu->SetActive(true); }
    void OnCloseMenu();
    void OnNextDiff() { TurnDiff(1); }
    void OnPrevDiff() { TurnDiff(-1); }

private:
    void TurnPage(int step);
    void ChangeGalaryPage(int num);
    void TurnDiff(int step);

    std::map<std::string, Ref<SceneObject>> galaryScreens;
    std::map<std::string, ObjectList> galaryDiff;
    std::map<std::string, Ref<SceneObject>> galaryNames;
    int galaryPageNum = 0;
    /// The open picture, and its variant.
    std::string galaryDiffName;
    int galaryDiffNum = 0;
};
