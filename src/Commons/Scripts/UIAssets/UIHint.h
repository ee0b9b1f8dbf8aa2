#pragma once

#include "Commons/Scripts/UIAssets/SafeAreaPanel.h"
#include "engine/ui/ScrollView.h"
#include "library/RewardOffer.h"

/// The hint panel. Each of its two tabs shows its text, or a prompt to unlock that by a rewarded video. The answer's
/// tab appears once the hint is unlocked.
class UIHint : public RewardOffer, public SafeAreaPanel {
public:
    static constexpr const char* HINT_01 = "hint";
    static constexpr const char* HINT_ANSWER = "answer";

    /// Each has the children "On" and "Off".
    Ref<Button> hintTab;
    Ref<Button> answerTab;
    Ref<Button> closeButton;
    Ref<engine::ScrollView> hintScroll;
    Ref<engine::ScrollView> answerScroll;
    /// The prompts.
    Ref<SceneObject> checkHint;
    Ref<SceneObject> checkAnswer;
    Ref<Label> hintLabel;
    Ref<Label> answerLabel;
    Ref<Button> hintAdsButton;
    Ref<Button> answerAdsButton;
    /// The notice that no video could be shown. May be left out.
    Ref<SceneObject> adNG;

    void Load(Fields& fields) override;

    void Init();
    /// Takes the texts of the current hint.
    void ResetHint() const;
    void ChangeHintTab();
    void ChangeAnswerTab();
    void HintAds();

    void Rewardok() override;
    void Rewardng() override;

private:
    void ShowTab(bool answer, bool unlocked);
    void UnlockHint() const;

    /// What the prompt last shown would unlock.
    std::string adsState;
};
