/*
 * Steps alfa by speed in each frame and writes it to the visual with the colour read at the start,
 * until End stops the fade.
 */
#include "library/myFade.h"

#include "engine/core/Fields.h"

void FrameFade::Load(Fields& fields) {
    fields.Optional("isFadeOut", isFadeOut);
    fields.Optional("isFadeIn", isFadeIn);
    fields.Optional("isFinishDestroy", isFinishDestroy);
    fields.Optional("fadechain", fadechain);
    fields.Optional("speed", speed);
}

void FrameFade::OnStart() {
    const Color color = Visual().color;
    red = color.r;
    green = color.g;
    blue = color.b;
    alfa = color.a;
    ismyFadeEnd = false;
}

void FrameFade::OnUpdate() {
    if (ismyFadeEnd)
        return;
    Visual().color = {red, green, blue, alfa};
    if (isFadeOut) {
        alfa -= speed;
        if (alfa > 0)
            return;
        End(1, onCompleteFadeOut);
        if (isFinishDestroy)
            Object().Destroy();
    } else if (isFadeIn) {
        alfa += speed;
        if (alfa >= 1)
            End(0, onCompleteFadeIn);
    }
}

void FrameFade::End(float nextAlfa, const std::function<void()>& onComplete) {
    // Without fadechain, alfa returns to where the same fade began: 1 after a fade-out, 0 after a
    // fade-in.
    if (!fadechain)
        alfa = nextAlfa;
    // Set before the callback, which may clear it again to start another fade.
    ismyFadeEnd = true;
    if (onComplete)
        onComplete();
}

void FrameFade::InitFade() {
    Visual().color.a = alfa = 0;
    isFadeOut = isFadeIn = ismyFadeEnd = fadechain = false;
}
