#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/input/PointerListener.h"

/// The memo's pencil. It draws on the Sketch of its object.
class DrawSurface : public Component, public engine::PointerListener {
public:
    Ref<Button> clearButton;

    void Load(Fields& fields) override;

    void OnPointerPress() override;
    void OnPointerDrag() override;

protected:
    void OnCreate() override;
};
