/*
 * Starts a fade on the CanvasGroup beside it or, failing that, on the Tinted, and leaves the
 * frames that follow to Tweens.
 */
#include "engine/animation/AlphaTween.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Fields.h"
#include "engine/graphics/Tinted.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void AlphaTween::Load(Fields& fields) {
    fields.Optional("from", from);
    fields.Optional("to", to);
    fields.Optional("duration", duration);
    fields.Optional("ease", ease);
    if (!Object().Find<CanvasGroup>() && !Object().Find<Tinted>())
        fields.Fail("an AlphaTween needs a CanvasGroup or an image beside it");
}

void AlphaTween::Play(float first, float last, float seconds) const {
    if (auto* group = Object().Find<CanvasGroup>()) {
        // Set before the call, because TweenAlpha takes the present alpha as its start. With 0
        // seconds it jumps to `last` before returning.
        group->alpha = first;
        TweenAlpha(*group, last, seconds, ease);
    } else {
        auto& image = Object().Get<Tinted>();
        image.color.a = first;
        TweenAlpha(image, last, seconds, ease);
    }
}

} // namespace engine
