#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"

namespace engine {

/// A value from 0 at its left edge to 1 at its right. When it is not interactable it serves as a progress bar.
class Slider : public Control {
public:
    Slider();

    /// Stretched from the left to the value, and moved to the value. Either may be left out.
    Ref<Rect> fill;
    Ref<Rect> handle;
    Event<float> onChange;

    float Value() const { return value; }
    /// Raises `onChange` if that is a change.
    void SetValue(float wanted);

    /// Also reads `value`.
    void Load(Fields& fields) override;
    void OnPointerDrag() override;

protected:
    void OnCreate() override { ShowValue(); }

private:
    void ShowValue() const;

    float value = 0;
};

} // namespace engine
