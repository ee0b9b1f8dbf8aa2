#pragma once

#include "engine/core/Service.h"
#include "engine/input/PressMap.h"

#include <deque>

namespace engine {

/// The mouse's first button, or the first finger. What lies under it is decided once, at the press, before any handler
/// runs, so a press that opens something never also operates what it opened.
class Pointer : public Service<Pointer> {
public:
    /// The device's events, in window pixels. They wait for Update, which takes at most one press or release a frame
    /// and so loses none, however quick.
    void Press(Vec2 pixel) { events.push_back({Kind::Press, pixel}); }
    void Move(Vec2 pixel) { events.push_back({Kind::Move, pixel}); }
    void Release(Vec2 pixel) { events.push_back({Kind::Release, pixel}); }
    void Wheel(Vec2 pixel, float notches) { events.push_back({Kind::Wheel, pixel, notches}); }

    /// Calls the listeners. Once a frame, before the components' updates.
    void Update();
    /// Whether the pointer is held or events are waiting.
    bool IsBusy() const { return down || !events.empty(); }

    /// Whether it went down in this frame.
    bool WasPressed() const { return pressed; }
    /// What lay under the latest press when it came.
    const PointerHit& Hit() const { return hit; }
    /// Whether a press would still reach the object that the latest one reached.
    bool IsOverReceiver() const { return over; }
    /// Whether the UI lies under the pointer now.
    bool IsOverUi() const;

    /// In screen pixels, from the bottom left.
    Vec2 Position() const;
    Vec2 WindowPosition() const { return position; }

private:
    enum class Kind { Press, Move, Release, Wheel };

    struct Input {
        Kind kind;
        Vec2 pixel;
        float notches = 0;
    };

    void Begin();
    void Follow();
    void End();

    std::deque<Input> events;
    Vec2 position{0};
    PointerHit hit;
    Ref<SceneObject> receiver;
    bool down = false;
    bool pressed = false;
    bool over = false;
};

} // namespace engine
