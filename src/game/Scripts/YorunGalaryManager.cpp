/*
 * Runs the gallery in two levels: a grid of button pages, and an open picture with its variants.
 * GameStart indexes pictures, labels and variants by object name, and a button's own name is the
 * key that opens its picture. Pages and variants both turn through Browse, which shows one leaf
 * and sets the arrows. The page number, the open picture's name and the variant number are the
 * state that the handlers share.
 */
#include "game/Scripts/YorunGalaryManager.h"

#include "Commons/Scripts/BaseAssets/BaseExtention.h"
#include "Commons/Scripts/Utility/Strings.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "game/Scripts/Endings.h"
#include "game/Scripts/Stagecraft.h"

namespace {

bool IsPictureName(const std::string& name) {
    return Contains(name, "Screen") || Contains(name, "Ending");
}

// The key is the child's name. Where two children bear the same name, emplace keeps the first.
std::map<std::string, Ref<SceneObject>> PicturesUnder(const SceneObject& parent) {
    std::map<std::string, Ref<SceneObject>> pictures;
    for (const auto& child : parent.Children())
        if (IsPictureName(child->name))
            pictures.emplace(child->name, *child);
    return pictures;
}

/// Shows one of `leaves`, and the arrows that lead to others.
void Browse(const ObjectList& leaves, int shown, const std::vector<Ref<Button>>& arrows) {
    // Counts through the whole list, so that the leaf shown before is switched off in the same
    // pass.
    for (int index = 0; const Ref<SceneObject>& leaf : leaves)
        leaf->SetActive(index++ == shown);
    // Of three leaves, number 0 gets only the next arrow, 1 gets both and 2 only the previous.
    // With one leaf or none, both are hidden. TurnPage and TurnDiff check no range, and rely on
    // the arrow being hidden at each end.
    arrows.at(0)->Object().SetActive(shown > 0);
    arrows.at(1)->Object().SetActive(shown + 1 < std::ssize(leaves));
}

} // namespace

void YorunGalaryManager::Load(Fields& fields) {
    PlainSceneManager::Load(fields);
    fields.Required("galary", galary);
    fields.Required("galaryPages", galaryPages);
    fields.Required("galaryButtons", galaryButtons);
    fields.Required("galaryArrows", galaryArrows);
    fields.Required("buttonTitle", buttonTitle);
    fields.Required("menu", menu);
    fields.Required("diffArrows", diffArrows);
    fields.Required("uiClose", uiClose);
    fields.Required("screenClose", screenClose);
    fields.Required("galaryScreen", galaryScreen);
    fields.Required("galaryName", galaryName);
    fields.Required("galaryMenuCharacter", galaryMenuCharacter);
    fields.Required("ending_01", ending_01);
    fields.Required("ending_02", ending_02);
}

void YorunGalaryManager::GameStart() {
    using Gallery = YorunGalaryManager;
    ChangeGalaryPage(0);
    Show(galary);
    // Read once, at the start of the scene.
    ending_01->interactable = Endings::IsReached(1);
    ending_02->interactable = Endings::IsReached(2);
    // Both maps are filled before a button can ask for a picture, and the loop below needs the
    // first of them.
    galaryScreens = PicturesUnder(*galaryScreen);
    galaryNames = PicturesUnder(*galaryName);
    for (const auto& [name, picture] : galaryScreens)
        galaryDiff[name] = BaseExtention::GetChildren(*picture);

    buttonTitle->onClick.Subscribe(this, &Gallery::OnTitleButton);
    galaryArrows.at(0)->onClick.Subscribe(this, &Gallery::OnPrevPage);
    galaryArrows.at(1)->onClick.Subscribe(this, &Gallery::OnNextPage);
    diffArrows.at(0)->onClick.Subscribe(this, &Gallery::OnPrevDiff);
    diffArrows.at(1)->onClick.Subscribe(this, &Gallery::OnNextDiff);
    uiClose->onClick.Subscribe(this, &Gallery::OnCloseMenu);
    screenClose->onClick.Subscribe(this, &Gallery::OnCloseGalary);
    // The name of the button's object must be that of a picture under galaryScreen, or the lookups
    // by at() in OnShowGalary throw when it is pressed.
    for (const Ref<Button>& button : galaryButtons)
        button->onClick.Subscribe(this, [this, button] { OnShowGalary(button->Object().name); });
    StartMenu();
}

void YorunGalaryManager::GimmicActions(const std::string& objectName) {
    // Other objects are passed over without a sound.
    if (!IsPictureName(objectName))
        return;
    PlaySE(settings->SE_BUTTON_TAP);
    OnShowMenu();
}

void YorunGalaryManager::OnTitleButton() {
    PlaySE(settings->SE_BUTTON_SELECTTITLE);
    StartRoutine(SceneChange("Title", 2));
}

void YorunGalaryManager::OnSelectButton(const std::string& stageName) {
    PlaySE(settings->SE_BUTTON_SELECT);
    StartRoutine(SceneChange(stageName, 2));
}

void YorunGalaryManager::TurnPage(int step) {
    PlaySE(settings->SE_BUTTON_TAP);
    ChangeGalaryPage(galaryPageNum + step);
}

void YorunGalaryManager::ChangeGalaryPage(int num) {
    galaryPageNum = num;
    Browse(galaryPages, num, galaryArrows);
}

void YorunGalaryManager::OnShowGalary(const std::string& id) {
    PlaySE(settings->SE_BUTTON_TAP);
    // The arrows carry only a step, so TurnDiff needs the open picture's name from here. The
    // variant starts again at the first.
    galaryDiffName = id;
    galaryDiffNum = 0;
    Show(menu);
    Show(galaryScreens.at(id));
    Hide(galary);
    Browse(galaryDiff.at(id), 0, diffArrows);
    // A picture without a label is no error: all labels are then hidden.
    for (const auto& [name, label] : galaryNames)
        label->SetActive(name == id);
    // With a single variant there is nothing to compare, and Browse has hidden both arrows as
    // well.
    galaryMenuCharacter->SetActive(galaryDiff.at(id).size() > 1);
}

void YorunGalaryManager::TurnDiff(int step) {
    PlaySE(settings->SE_BUTTON_TAP);
    galaryDiffNum += step;
    LogInfo("{}", galaryDiffNum);
    Browse(galaryDiff.at(galaryDiffName), galaryDiffNum, diffArrows);
}

void YorunGalaryManager::OnCloseMenu() {
    PlaySE(settings->SE_BUTTON_TAP);
    // The picture stays open without its overlay, and GimmicActions can bring the overlay back.
    Hide(menu);
}

void YorunGalaryManager::OnCloseGalary() {
    PlaySE(settings->SE_BUTTON_TAP);
    // All pictures are hidden, so it does not matter which one was open.
    for (const auto& [name, picture] : galaryScreens)
        Hide(picture);
    Show(galary);
    Hide(menu);
}
