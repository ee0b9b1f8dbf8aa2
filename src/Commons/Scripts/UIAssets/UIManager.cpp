/*
 * Routes presses on the bars and panels to the game manager, and decides which controls show and
 * what is blocked meanwhile. Init wires the buttons after the parts have set themselves up.
 * Dialogue presses, whether from a button, the tap catcher or auto mode, end in the three Interact
 * handlers, which change the text or zoom view first and call the game's event hook last. Each
 * panel's opening needs its matching close, which undoes the change to blockers or ads.
 */
#include "Commons/Scripts/UIAssets/UIManager.h"

#include "Commons/Scripts/BaseAssets/BaseConstant.h"
#include "Commons/Scripts/BaseAssets/BaseExtention.h"
#include "Commons/Scripts/Game2DAssets/SetActiveEvent.h"
#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/UIAssets/UIClear.h"
#include "Commons/Scripts/UIAssets/UIHint.h"
#include "Commons/Scripts/UIAssets/UIInteract.h"
#include "Commons/Scripts/UIAssets/UIJoint.h"
#include "Commons/Scripts/UIAssets/UILog.h"
#include "Commons/Scripts/UIAssets/UIMenu.h"
#include "Commons/Scripts/UIAssets/UIResult.h"
#include "engine/core/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "library/DrawCanvas/Draw.h"

namespace {

GameManager& Game() {
    return *GameManager::instance;
}

const GameSettings& Settings() {
    return *Game().settings;
}

/// Passes over a button that the scene leaves out.
void SetShown(const Ref<Button>& button, bool shown) {
    if (button)
        button->Object().SetActive(shown);
}

/// The main screen stays blocked under an open zoom view.
void LowerBlockers() {
    // This has to run first, so that it cannot undo the blocker raised below for an open zoom
    // view.
    Game().SetBlockers(false);
    if (Game().screen && Game().upScreen && !Game().upScreen->nowUp.empty())
        Game().screen->blocker->SetActive(true);
}

/// A panel blocks the scene behind it, and has the rectangle ad in place of the banner.
void SetPanel(const Component& panel, bool open) {
    // Closing goes through LowerBlockers, so a panel opened over a zoom view leaves the main
    // screen blocked.
    if (open)
        Game().SetBlockers(true);
    else
        LowerBlockers();
    panel.Object().SetActive(open);
    Game().AdsBanner(!open);
    Game().AdsRectangle(open);
}

} // namespace

// The optional fields let a menu scene load with the transition alone. Init uses most of them
// without a check, so a scene that calls it must set those.
void UIManager::Load(Fields& fields) {
    fields.Required("uiTransition", uiTransition);
    fields.Optional("uiCamera", uiCamera);
    fields.Optional("header", header);
    fields.Optional("footer", footer);
    fields.Optional("options", options);
    fields.Optional("interactAll", interactAll);
    fields.Optional("upClose", upClose);
    fields.Optional("uiItem", uiItem);
    fields.Optional("logButton", logButton);
    fields.Optional("memoButton", memoButton);
    fields.Optional("menuButton", menuButton);
    fields.Optional("hintButton", hintButton);
    fields.Optional("uiMove", uiMove);
    fields.Optional("uiInteract", uiInteract);
    fields.Optional("uiText", uiText);
    fields.Optional("uiLog", uiLog);
    fields.Optional("uiMenu", uiMenu);
    fields.Optional("uiHint", uiHint);
    fields.Optional("uiJoint", uiJoint);
    fields.Optional("uiClear", uiClear);
    fields.Optional("uiResult", uiResult);
    fields.Optional("draw", draw);
}

void UIManager::Init() {
    uiText->Init();
    uiMove->Init();
    uiInteract->Init();
    uiItem->Init();
    uiTransition->Init(1);
    uiHint->Init();
    uiResult->Init();
    uiLog->Init();
    draw->Init();

    if (interactAll)
        interactAll->onClick.Subscribe(this, &UIManager::OnInteractAll);
    if (upClose) {
        upClose->onClick.Subscribe(this, &UIManager::InteractBack);
        if (BaseExtention::IsTabletB())
            upClose->Object().Get<Rect>().position.y += static_cast<float>(Settings().UI_UPCLOSE_TABMARGIN);
    }
    logButton->onClick.Subscribe(this, &UIManager::LogShow);
    memoButton->onClick.Subscribe(this, &UIManager::DrawWindowShow);
    menuButton->onClick.Subscribe(this, &UIManager::MenuShow);
    hintButton->onClick.Subscribe(this, &UIManager::HintShow);
    if (uiText->autoButton)
        uiText->autoButton->onClick.Subscribe(this, &UIManager::OnTextAuto);

    // The margins are added to the present positions, so a second run would move the bars and
    // panels further.
    ToolbarMargin();
    for (const SafeAreaPanel* panel : std::initializer_list<SafeAreaPanel*>{&*uiMenu, &*uiHint, &*uiJoint})
        if (panel->useSafeArea)
            SafeAreaMargin(panel->safeHeader, panel->safeFooter);

    uiText->TextActive(false);
    ChangeButtonInteract(BUTTON_NONE);
    if (options) {
        // The options follow the footer by its enable and disable events, so code that hides the
        // footer need not know of them.
        auto& footerEvents = footer->Get<SetActiveEvent>();
        footerEvents.onEnable.Subscribe(this, [this] { options->SetActive(true); });
        footerEvents.onDisable.Subscribe(options.Get(), [this] { options->SetActive(false); });
    }
    uiText->autoSpeed = Settings().UI_TEXT_AUTOSPEED;
}

void UIManager::ToolbarMargin() const {
    const bool tablet = BaseExtention::IsTabletB();
    const int headerMargin = tablet ? Settings().UI_HEADER_TABMARGIN : Settings().UI_HEADER_MARGIN;
    const int footerMargin = tablet ? Settings().UI_FOOTER_TABMARGIN : Settings().UI_FOOTER_MARGIN;
    // The larger of the inset and the margin counts, not their sum: an inset of 44 with a margin
    // of 20 moves the bar by 44, and with a margin of 60 by 60.
    header->Get<Rect>().position.y -= std::max(BaseExtention::TopInset(), static_cast<float>(headerMargin));
    footer->Get<Rect>().position.y += std::max(BaseExtention::BottomInset(), static_cast<float>(footerMargin));
}

void UIManager::SafeAreaMargin(const std::vector<Ref<Rect>>& headers, const std::vector<Ref<Rect>>& footers) {
    for (const Ref<Rect>& rect : headers)
        rect->position.y -= BaseExtention::TopInset();
    for (const Ref<Rect>& rect : footers)
        rect->position.y += BaseExtention::BottomInset();
}

// Any name but "none" swaps the arrows for the interact bar and raises the tap catcher. The zoom
// view's close button is hidden in every case, so a caller that wants it must call
// ChangeBackButton afterwards.
void UIManager::ChangeButtonInteract(std::string_view buttonName) const {
    const bool interacting = buttonName != BUTTON_NONE;
    uiMove->moveButtons->SetActive(!interacting);
    uiInteract->interactButtons->SetActive(interacting);
    SetShown(interactAll, interacting);
    SetShown(uiInteract->tapButton, buttonName == BUTTON_TAP);
    SetShown(uiInteract->backButton, buttonName == BUTTON_BACK);
    SetShown(uiInteract->closeButton, buttonName == BUTTON_CLOSE);
    SetShown(upClose, false);
}

void UIManager::ChangeBackButton(std::string_view buttonName) const {
    // Other names leave the buttons as they are.
    if (buttonName != BACK_BUTTON_TEXT && buttonName != BACK_BUTTON_UP)
        return;
    SetShown(uiInteract->backButton, buttonName == BACK_BUTTON_TEXT);
    SetShown(interactAll, buttonName == BACK_BUTTON_TEXT);
    SetShown(upClose, buttonName == BACK_BUTTON_UP);
}

void UIManager::OnInteractAll() {
    // Taps on the catcher are dropped in auto mode, and for UI_INTERACT_WAIT seconds after one
    // that counted, so quick tapping does not run through several rows.
    if (uiText->isAuto || interactLimit)
        return;
    InteractAll();
    StartRoutine(InteractLimiter());
}

Routine UIManager::InteractLimiter() {
    interactLimit = true;
    co_await Seconds(Settings().UI_INTERACT_WAIT);
    interactLimit = false;
}

void UIManager::InteractAll() {
    // The parents count too: while a timed event hides the footer, auto mode must find nothing to press.
    if (uiInteract->tapButton->Object().IsActiveInWorld())
        InteractTap();
    else if (uiInteract->backButton->Object().IsActiveInWorld())
        InteractBack();
    else if (uiInteract->closeButton->Object().IsActiveInWorld())
        InteractClose();
}

void UIManager::InteractTap() {
    // This may show the next row, complete the current one or close the dialogue, and the hook is
    // called after it in each case.
    uiText->TextChange();
    Game().EventButtonTap();
}

void UIManager::InteractBack() {
    // Worked out before anything closes, because the hook at the end is told whether the press
    // closed a text. A text on the view named UP_TEXT_NAME does not count: there the press goes to
    // UpscreenBack.
    const bool textClose = Game().upScreen->nowUp != Settings().UP_TEXT_NAME && uiText->textWindow->IsActive();
    if (textClose && Game().upScreen->nowUp.empty()) {
        // A line said on a main screen: the screen is given back as it was, arrows and all.
        Game().TextClose();
        ChangeButtonInteract(BUTTON_NONE);
    } else if (textClose) {
        // The text was open over a zoom view. That view stays, so its own close button takes the
        // place of the text's back button.
        Game().TextClose();
        ChangeBackButton(BACK_BUTTON_UP);
    } else {
        Game().UpscreenBack();
    }
    Game().EventButtonBack(textClose);
}

void UIManager::InteractClose() {
    // Unlike a back press, this closes the text and the zoom view together, and the hook gets
    // false.
    Game().TextClose();
    Game().UpscreenClose();
    Game().EventButtonBack(false);
}

void UIManager::OnTextAuto() {
    // A second press while auto mode runs must not start another loop, which would read on at
    // twice the pace.
    if (uiText->isAuto)
        return;
    autoMode.Stop(); // That of an earlier dialogue may still be in its last wait.
    autoMode = StartRoutine(TextAuto());
}

Routine UIManager::TextAuto() {
    for (uiText->isAuto = true; uiText->isAuto;) {
        co_await engine::Idle(uiText->autoSpeed);
        // The flag is tested again after the wait, since the dialogue may have ended during it and
        // the press would then hit whatever shows next.
        if (uiText->isAuto)
            InteractAll();
    }
}

void UIManager::MoveLeft() {
    Game().StageScreenMove(GameManager::MoveDirection::Left);
}

void UIManager::MoveRight() {
    Game().StageScreenMove(GameManager::MoveDirection::Right);
}

void UIManager::MoveCenter() {
    Game().StageScreenMove(GameManager::MoveDirection::Center);
}

void UIManager::MenuShow() {
    PlaySE(Settings().SE_BUTTON_MENUSHOW);
    SetPanel(*uiMenu, true);
    // The stored flags say what is muted and the toggles what is audible, hence the negation. They
    // are read at each opening.
    uiMenu->bgmToggle->SetOn(!GameManager::IsMuteStored(BaseConstant::SYSTEM_MUTE_BGM));
    uiMenu->seToggle->SetOn(!GameManager::IsMuteStored(BaseConstant::SYSTEM_MUTE_SE));
}

void UIManager::MenuClose() {
    PlaySE(Settings().SE_BUTTON_MENUCLOSE);
    SetPanel(*uiMenu, false);
}

void UIManager::HintShow() {
    PlaySE(Settings().SE_BUTTON_HINTSHOW);
    SetPanel(*uiHint, true);
    // The panel is already active here. The tab is chosen before the texts are taken, so each
    // opening starts on the hint and not on the answer.
    uiHint->ChangeHintTab();
    uiHint->ResetHint();
}

void UIManager::HintClose() {
    PlaySE(Settings().SE_BUTTON_HINTCLOSE);
    SetPanel(*uiHint, false);
}

void UIManager::JointShow() {
    SetPanel(*uiJoint, true);
}

void UIManager::JointClose() {
    SetPanel(*uiJoint, false);
}

void UIManager::LogShow() {
    PlaySE(Settings().SE_BUTTON_MENUSHOW);
    uiLog->LogShow();
    // The log changes the banner alone: it raises no blockers and asks for no rectangle ad, unlike
    // the panels that use SetPanel.
    Game().AdsBanner(false);
}

void UIManager::LogClose() {
    PlaySE(Settings().SE_BUTTON_MENUCLOSE);
    uiLog->LogClose();
    Game().AdsBanner(true);
}

void UIManager::DrawWindowShow() {
    PlaySE(Settings().SE_BUTTON_MENUSHOW);
    // The drawing window is the reverse of the log: it blocks the scene but leaves the ads as they
    // are.
    Game().SetBlockers(true);
    draw->Show();
}

void UIManager::DrawWindowClose() {
    PlaySE(Settings().SE_BUTTON_MENUCLOSE);
    LowerBlockers();
    draw->CanvasClose();
}
