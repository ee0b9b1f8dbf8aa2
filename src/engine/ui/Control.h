#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Visual.h"
#include "engine/input/PointerListener.h"

namespace engine {

/// What buttons, toggles and sliders share: they take the presses on their rectangle, also while they are not
/// interactable, and show when they are pressed or disabled.
class Control : public Visual, public PointerListener {
public:
    bool interactable = true;
    /// These apply to the object and all below it.
    Color pressedTint{0.86F, 0.82F, 0.82F, 1};
    Color disabledTint{0.62F, 0.6F, 0.68F, 0.7F};
    float pressedScale = 0.96F;
    /// These stand in for the sprite of the object's own image, and for the tint.
    Sprite pressedSprite;
    Sprite disabledSprite;

    /// Whether it is interactable, and so is every group around it.
    bool IsUsable() const;

    void Load(Fields& fields) override;
    void Dress(Placement& placement) const override;
    bool TakesPresses() const override { return true; }

    void OnPointerPress() override;
    void OnPointerRelease() override;

protected:
    /// It was pressed and released again, and was usable both times.
    virtual void OnClick() {}
    void OnDisable() override { held = false; }
    bool IsHeld() const { return held; }

private:
    bool held = false;
};

} // namespace engine
