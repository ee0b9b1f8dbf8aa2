#pragma once

#include "library/RewardOffer.h"

/// The offer to unlock the memo canvas by a rewarded video. Once that is done it opens the canvas straight away.
/// Its object is the offer's window, whose child "rewardNG" is the notice that no video could be shown.
class Draw : public RewardOffer {
public:
    Ref<SceneObject> DrawCanvas;
    /// These decline and accept the offer.
    Ref<Button> DrawCloseBtn;
    Ref<Button> YesBtn;
    Ref<Button> DrawCanvasCloseBtn;

    void Load(Fields& fields) override;

    void Init();
    void Show() const;
    /// Closes the canvas, or the offer.
    void CanvasClose() const;

    void Rewardok() override;
    void Rewardng() override;
};
