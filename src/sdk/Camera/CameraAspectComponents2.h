#pragma once

#include "engine/core/Component.h"

/// Sizes its object's camera so that a screen narrower than the design still shows the design's whole width.
class CameraAspectComponents2 final : public engine::Component {
public:
    int MaxDesignHeight = 1136;
    int MaxDesignWidth = 640;
    float DesignRatioW = 9;
    float DesignRatioH = 16;
    float DefaultOrthographicSize = 5;

    void Load(engine::Fields& fields) override;

protected:
    void OnCreate() override;
};
