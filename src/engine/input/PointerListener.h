#pragma once

namespace engine {

/// For components that answer the pointer. A press, and all that follows until its release, goes to the live
/// listeners on the one object that it reached. `Pointer::Get()` tells where the pointer is.
class PointerListener {
public:
    virtual void OnPointerPress() {}
    /// Every frame of the press, wherever the pointer is.
    virtual void OnPointerDrag() {}
    /// Every frame of the press in which the pointer is over the object.
    virtual void OnPointerHover() {}
    /// The held pointer has left the object, or something has come in front of it.
    virtual void OnPointerExit() {}
    /// Wherever the pointer is by then; `Pointer::IsOverReceiver` tells a tap from a press that slid off.
    virtual void OnPointerRelease() {}
    /// The wheel was turned over the object; away from the player is positive.
    virtual void OnPointerWheel(float /*notches*/) {}

protected:
    ~PointerListener() = default;
};

} // namespace engine
