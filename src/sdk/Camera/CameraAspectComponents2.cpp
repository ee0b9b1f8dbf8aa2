/*
 * Sets the camera's orthographic size once, on creation: the default, or a larger view derived
 * from the width when the screen is narrower than the design ratio.
 */
#include "sdk/Camera/CameraAspectComponents2.h"

#include "engine/core/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"

using namespace engine;

void CameraAspectComponents2::Load(Fields& fields) {
    fields.Optional("MaxDesignHeight", MaxDesignHeight);
    fields.Optional("MaxDesignWidth", MaxDesignWidth);
    fields.Optional("DesignRatioW", DesignRatioW);
    fields.Optional("DesignRatioH", DesignRatioH);
    fields.Optional("DefaultOrthographicSize", DefaultOrthographicSize);
}

void CameraAspectComponents2::OnCreate() {
    auto& camera = Object().Get<Camera>();
    const Vec2 size = Screen::Get().Size();
    camera.orthographicSize = DefaultOrthographicSize;
    if (size.x / size.y < DesignRatioW / DesignRatioH) {
        camera.background = BLACK.WithAlpha(0.1F);
        // The size is half the visible height. On 640 by 1280 it is 2 * 640 / 2 = 640, so the
        // visible width is 1280 * 0.5 = 640.
        camera.orthographicSize = size.y / size.x * static_cast<float>(MaxDesignWidth) / 2;
    }
}
