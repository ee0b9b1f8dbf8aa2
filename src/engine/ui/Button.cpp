/*
 * Turns the `onClick` entries of a scene file into subscriptions on the button's event, each
 * delivering its prepared message on a click.
 */
#include "engine/ui/Button.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Binding {
    Ref<SceneObject> to;
    Message message;

    void Load(Fields& fields) {
        fields.Required("to", to);
        fields.Required("message", message.name);
        fields.Optional("text", message.text);
    }
};

} // namespace

void Button::Load(Fields& fields) {
    Control::Load(fields);
    std::vector<Binding> bindings;
    fields.Optional("onClick", bindings);
    for (Binding& binding : bindings) {
        binding.message.sender = Object();
        // The closure copies the binding, so the sender must be set before this, and the copy
        // outlives the local vector.
        onClick.Subscribe(binding.to.Get(), [binding] { World::Deliver(*binding.to, binding.message); });
    }
}

} // namespace engine
