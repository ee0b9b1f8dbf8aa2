#pragma once

#include "Commons/Scripts/Game2DAssets/TriggerPuzzle.h"
#include "engine/graphics/Sprite.h"

#include <array>

/// A number pad: each key adds its index to the input. Unlike the other puzzles it also checks once it is cleared.
class GimmicTenkey : public TriggerPuzzle {
public:
    enum class TenkeyDisplay { None, Sprite, RichText };
    friend constexpr auto EnumNames(TenkeyDisplay) { return std::array{"None", "Sprite", "RichText"}; }

    std::vector<Trigger>& tenkeyObjects = objects;
    Trigger& tenkeyEnter = enter;
    Trigger& tenkeyReset = reset;
    std::vector<std::string>& tenkeyAnswers = answers;
    Event<>& tenkeyClear = cleared;
    Event<>& tenkeyFaild = faild;

    TenkeyDisplay tenkeyDisplay = TenkeyDisplay::None;
    /// One slot for each place of the input, and one sprite for each key.
    std::vector<Ref<SpriteRenderer>> tenkeyDisplaySpriteRenderers;
    std::vector<engine::Sprite> tenkeyDisplaySprites;
    Ref<Label> tenkeyDisplayLabel;
    /// In keys.
    int tenkeyInputMax = 0;
    /// Checks on every key that finds or leaves the input full.
    bool autocheck = false;
    /// Resets before it reports a wrong answer.
    bool faildReset = false;

    std::string tenkeyInput;
    int tenkeyInputCount = 0;

    void Load(Fields& fields) override;

    void OnTenkeyInput(int num);
    void OnTenkeyCheck();
    virtual void OnTenkeyReset();
    void TenkeyCheck() { OnTenkeyCheck(); }
    void TenkeyReset() { OnTenkeyReset(); }

    void TenkeyInteractable(bool enabled) const { SetInteractable(enabled); }
    void TenkeyActive(bool active) const { SetShown(active); }

protected:
    void OnCreate() override { ClearDisplay(); }
    /// Shows that a key has been added to the input.
    virtual void NumberDisplay(int num);

private:
    void ClearDisplay() const;
};
