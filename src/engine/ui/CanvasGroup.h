#pragma once

#include "engine/graphics/Visual.h"

#include <memory>

namespace engine {

/// Fades an object of the UI with all below it. The group takes no presses while it is invisible or fading out. One
/// that fades in takes them from the start, since it is on its way to be seen: a player who sees a control come means
/// to press it.
class CanvasGroup : public Visual {
public:
    float alpha = 1;
    /// When off, the controls in it still swallow presses but do nothing.
    bool interactable = true;

    /// Whoever tweens the alpha, towards `to`, keeps one of these for as long as that lasts.
    using FadeToken = std::shared_ptr<const void>;
    [[nodiscard]] FadeToken BeginFade(float to) {
        fadingTo = to;
        return fades;
    }

    void Load(Fields& fields) override;
    void Adjust(Placement& placement) const override;

private:
    FadeToken fades = std::make_shared<char>();
    float fadingTo = 1;
};

} // namespace engine
