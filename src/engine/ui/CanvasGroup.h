#pragma once

#include "engine/graphics/Visual.h"

#include <memory>

namespace engine {

/// Fades an object of the UI with all below it. The group takes no presses while it is invisible or fading.
class CanvasGroup : public Visual {
public:
    float alpha = 1;
    /// When off, the controls in it still swallow presses but do nothing.
    bool interactable = true;

    /// Whoever tweens the alpha keeps one of these for as long as that lasts.
    using FadeToken = std::shared_ptr<const void>;
    [[nodiscard]] FadeToken BeginFade() const { return fades; }

    void Load(Fields& fields) override;
    void Adjust(Placement& placement) const override;

private:
    FadeToken fades = std::make_shared<char>();
};

} // namespace engine
