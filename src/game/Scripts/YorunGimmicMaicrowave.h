#pragma once

#include "Commons/Scripts/Game2DAssets/TriggerPuzzle.h"
#include "engine/graphics/Sprite.h"

/// A microwave's panel. Buttons 0 to 2 choose a mode, until one of buttons 3 to 5 begins to set the time. An answer is
/// the mode and the four digits of the time: mode 2 for three minutes is "20300".
class YorunGimmicMaicrowave : public TriggerPuzzle {
public:
    std::vector<Trigger>& gimmicObjects = objects;
    Trigger& gimmicEnter = enter;
    Trigger& gimmicReset = reset;
    std::vector<std::string>& gimmicAnswers = answers;
    Event<>& gimmicClear = cleared;
    Event<>& gimmicFaild = faild;

    /// The four digits of the time, and then the separator.
    std::vector<Ref<SpriteRenderer>> gimmicDisplaySpriteRenderers;
    /// One for each of the modes 1 to 5.
    ObjectList gimmicDisplayMode;
    /// By digit.
    std::vector<engine::Sprite> gimmicDisplaySprites;
    int gimmicInputMax = 5;

    std::vector<int> gimmicInputs;
    /// 0 while the mode is chosen, 1 while the time is set.
    int gimmicStep = 0;

    void Load(Fields& fields) override;

    void OnTenkeyInput(int num);
    void OnTenkeyCheck() { CheckOnce(gimmicInputs); }
    void OnTenkeyReset();

    void TenkeyInteractable(bool enabled) const { SetInteractable(enabled); }
    void TenkeyActive(bool active) const { SetShown(active); }

protected:
    void OnCreate() override { TenkeyReset(); }

private:
    void TenkeyReset();
    void Display() const;
};
