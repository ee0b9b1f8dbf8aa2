#include "Commons/Scripts/UIAssets/UITransition.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

/// The share of the screen, from its top, that the opaque clouds may still cover once it counts as uncovered: the item
/// bar's strip, above the move arrows and every tap area that lies below it.
constexpr float STILL_HIDDEN = 0.25F;

} // namespace

void UITransition::Init(float value) {
    transitionEffect = Object().Get<engine::TransitionEffect>();
    transitionImage = Object().Get<Image>();
    transitionEffect->factor = value;
    transitionImage->takesPresses = value > 0;
}

Routine UITransition::Show(float duration) const {
    transitionImage->takesPresses = true;
    transitionEffect->duration = duration;
    transitionEffect->Show();
    co_await Seconds(duration);
}

Routine UITransition::Hide(float duration) const {
    transitionEffect->duration = duration;
    transitionEffect->Hide();
    while (transitionEffect->IsRunning() && Covers())
        co_await NextFrame();
    transitionImage->takesPresses = false;
}

bool UITransition::Covers() const {
    const engine::Box screen = engine::Canvas::Locate(Object()).box;
    return transitionEffect->HiddenTo(screen) > screen.y + screen.height * STILL_HIDDEN;
}
