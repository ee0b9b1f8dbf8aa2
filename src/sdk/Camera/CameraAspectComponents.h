#pragma once

#include "engine/core/Component.h"

/// Narrows the viewport of its object's camera to the shape of the design, and then switches itself off. The engine
/// leaves the bars beside the main camera's viewport black.
class CameraAspectComponents final : public engine::Component {
public:
    float _sizeH = 1136;
    float _sizeW = 640;

    void Load(engine::Fields& fields) override;

protected:
    void OnCreate() override;
};
