#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// A control that is clicked. A scene file binds it with `onClick: [{to: Object, message: Name, text: …}]`; such a
/// message has the button's object as its sender.
class Button : public Control {
public:
    Event<> onClick;

    void Load(Fields& fields) override;

protected:
    void OnClick() override { onClick.Raise(); }
};

} // namespace engine
