#include "Commons/Scripts/UIAssets/UITransition.h"

#include "engine/ui/Image.h"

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
    co_await Seconds(duration);
    transitionImage->takesPresses = false;
}
