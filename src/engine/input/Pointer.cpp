/*
 * Turns queued device events into listener calls, acting on at most one press or release per
 * frame. Update drains the queue until it meets one. Begin then fixes the receiver from a fresh
 * PressMap, later frames of the press go through Follow, and End runs Follow a last time before it
 * lets the receiver go.
 */
#include "engine/input/Pointer.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/input/PointerListener.h"

namespace engine {
namespace {

template <class... Args>
void Tell(const Ref<SceneObject>& object, void (PointerListener::*hook)(Args...), Args... args) {
    // By index, as a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (auto* listener = dynamic_cast<PointerListener*>(&component); listener && component.IsLive())
            RunGuarded(object->name, [&] { (listener->*hook)(args...); });
    }
}

} // namespace

void Pointer::Update() {
    pressed = false;
    while (!events.empty()) {
        const Input input = events.front();
        events.pop_front();
        position = input.pixel;
        // A press while already down just moves the position, and draining goes on. Returning
        // leaves later events queued, so a quick press and release fall into successive frames.
        if (input.kind == Kind::Press && !down)
            return Begin();
        if (input.kind == Kind::Release && down)
            return End();
        if (input.kind == Kind::Wheel)
            Tell(PressMap().At(position).Receiver(), &PointerListener::OnPointerWheel, input.notches);
    }
    if (down)
        Follow();
}

bool Pointer::IsOverUi() const {
    // In the frame of a press the stored hit answers, as handlers may since have changed the UI.
    return bool(pressed ? hit.ui : PressMap().At(position).ui);
}

Vec2 Pointer::Position() const {
    return Screen::Get().Flip(position);
}

void Pointer::Begin() {
    down = true;
    pressed = true;
    hit = PressMap().At(position);
    receiver = hit.Receiver();
    over = bool(receiver);
    Tell(receiver, &PointerListener::OnPointerPress);
}

void Pointer::Follow() {
    if (!receiver)
        return;
    // The drag comes first, so that an object which follows the pointer is not found to have been left behind.
    Tell(receiver, &PointerListener::OnPointerDrag);
    const bool wasOver = over;
    // Mapped afresh, since the drag handlers may have moved things.
    over = PressMap().At(position).Receiver() == receiver.Get();
    if (over)
        Tell(receiver, &PointerListener::OnPointerHover);
    else if (wasOver)
        Tell(receiver, &PointerListener::OnPointerExit);
}

void Pointer::End() {
    Follow();
    // Cleared before the release handlers run, while `over` keeps Follow's finding for them.
    down = false;
    Tell(receiver, &PointerListener::OnPointerRelease);
    receiver = nullptr;
}

} // namespace engine
