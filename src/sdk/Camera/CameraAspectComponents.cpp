/*
 * Compares the height-to-width ratios of design and screen once, on creation, and centres a
 * viewport with bars at the sides or above and below. Equal ratios leave the viewport alone.
 */
#include "sdk/Camera/CameraAspectComponents.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"

#include <cmath>

using namespace engine;

namespace {

/// Ties go to the even digit.
float ToHundredths(float value) {
    return static_cast<float>(std::nearbyint(value * 100.0) / 100);
}

} // namespace

void CameraAspectComponents::Load(Fields& fields) {
    fields.Optional("_sizeH", _sizeH);
    fields.Optional("_sizeW", _sizeW);
}

void CameraAspectComponents::OnCreate() {
    const Vec2 size = Screen::Get().Size();
    const float design = _sizeH / _sizeW;
    const float screen = size.y / size.x;
    // With the default design (1.775) on a 768 by 1024 screen (1.333), the share is 0.751, giving
    // side bars of 0.12 and a width of 0.75.
    const float share = std::min(design, screen) / std::max(design, screen);
    const float bar = ToHundredths((1 - share) / 2);

    Box& viewport = Object().Get<Camera>().viewport;
    if (design > screen)
        viewport = {bar, 0, ToHundredths(share), 1};
    else if (design < screen)
        viewport = {0, bar, 1, ToHundredths(share)};
    SetEnabled(false);
}
