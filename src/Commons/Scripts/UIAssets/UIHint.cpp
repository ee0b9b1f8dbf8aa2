/*
 * Runs the hint panel, whose hint and answer tabs each show either their text or a prompt to
 * unlock it. Opening a locked tab records in `adsState` what is to be unlocked; HintAds turns that
 * into the controller's reward flags, pauses the music and calls for the reward. Rewardok then
 * unlocks the content and Rewardng does not, but both bring the music back. What has been unlocked
 * is kept by the hint controller, not here.
 */
#include "Commons/Scripts/UIAssets/UIHint.h"

#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "library/HintController.h"

namespace {

HintController& Hints() {
    return *GameManager::instance->hintController;
}

// Every tab needs two children named "On" and "Off", of which one is active at a time.
void SetTabLook(const Button& tab, bool on) {
    tab.Object().Child("On").SetActive(on);
    tab.Object().Child("Off").SetActive(!on);
}

/// A video that takes the screen pauses the application, and the resume brings the music back. One that does not needs
/// this. Whichever comes second finds nothing left to resume.
Routine ResumeMusic() {
    co_await Seconds(0.01);
    engine::AudioDevice::Get().Reset();
    co_await Seconds(1);
    // Resumes about a second after the device reset.
    SoundManager::instance->PauseBGM(false);
}

} // namespace

void UIHint::Load(Fields& fields) {
    LoadSafeArea(fields);
    fields.Required("hintTab", hintTab);
    fields.Required("answerTab", answerTab);
    fields.Required("closeButton", closeButton);
    fields.Required("hintScroll", hintScroll);
    fields.Required("answerScroll", answerScroll);
    fields.Required("checkHint", checkHint);
    fields.Required("checkAnswer", checkAnswer);
    fields.Required("hintLabel", hintLabel);
    fields.Required("answerLabel", answerLabel);
    fields.Required("hintAdsButton", hintAdsButton);
    fields.Required("answerAdsButton", answerAdsButton);
    fields.Optional("adNG", adNG);
}

void UIHint::Init() {
    hintTab->onClick.Subscribe(this, &UIHint::ChangeHintTab);
    answerTab->onClick.Subscribe(this, &UIHint::ChangeAnswerTab);
    // Goes straight to the UIManager, which must therefore exist before Init.
    closeButton->onClick.Subscribe(&*UIManager::instance, &UIManager::HintClose);
    hintAdsButton->onClick.Subscribe(this, &UIHint::HintAds);
    answerAdsButton->onClick.Subscribe(this, &UIHint::HintAds);
    hintTab->Object().SetActive(true);
    answerTab->Object().SetActive(false);
}

void UIHint::ResetHint() const {
    Hints().CsVHintLoadedMake();
    // Checked before either label changes, so an incomplete hint leaves the former texts in place.
    if (Hints().hintlist.empty() || Hints().answertxtlist.empty())
        throw std::out_of_range(fmt::format("hint {} lacks its text or its answer", Hints().hint_no));
    hintLabel->text = Hints().hintlist.front();
    answerLabel->text = Hints().answertxtlist.front();
    // The answer is offered only once the hint has been seen.
    answerTab->Object().SetActive(Hints().isHintsee());
}

void UIHint::ChangeHintTab() {
    ShowTab(false, Hints().isHintsee());
}

void UIHint::ChangeAnswerTab() {
    ShowTab(true, Hints().isAnswersee());
}

// Leaves exactly one of the four contents active. With `answer` true and `unlocked` false that is
// checkAnswer, and `adsState` becomes HINT_ANSWER; an unlocked tab leaves `adsState` as it was.
void UIHint::ShowTab(bool answer, bool unlocked) {
    PlaySE(GameManager::instance->settings->SE_BUTTON_HINTTAB);
    SetTabLook(*hintTab, !answer);
    SetTabLook(*answerTab, answer);
    hintScroll->Object().SetActive(!answer && unlocked);
    checkHint->SetActive(!answer && !unlocked);
    answerScroll->Object().SetActive(answer && unlocked);
    checkAnswer->SetActive(answer && !unlocked);
    if (!unlocked)
        adsState = answer ? HINT_ANSWER : HINT_01;
}

void UIHint::HintAds() {
    // With no tab recorded since the last press, the flags keep their values, so a repeated press
    // asks for the same reward.
    if (!adsState.empty()) {
        Hints().isHintReward = adsState == HINT_01;
        Hints().isKotaeReward = adsState == HINT_ANSWER;
    }
    adsState.clear();
    SoundManager::instance->PauseBGM(true);
    RewardCall();
}

void UIHint::Rewardok() {
    // On the sound player, as the panel may be closed before the wait is over.
    SoundManager::instance->StartRoutine(ResumeMusic());
    // The controller must be told first, as UnlockHint asks it whether the answer counts as seen.
    Hints().Rewardok();
    UnlockHint();
}

void UIHint::UnlockHint() const {
    // A seen answer means that the answer was unlocked just now; otherwise it was the hint, which
    // also brings up the answer tab, still unselected.
    if (Hints().isAnswersee()) {
        answerScroll->Object().SetActive(true);
        checkAnswer->SetActive(false);
        return;
    }
    hintScroll->Object().SetActive(true);
    checkHint->SetActive(false);
    answerTab->Object().SetActive(true);
    SetTabLook(*answerTab, false);
}

void UIHint::Rewardng() {
    SoundManager::instance->StartRoutine(ResumeMusic());
    // The notice is optional. The reward flags are not touched here.
    if (adNG)
        adNG->SetActive(true);
    Hints().Rewardng();
}
