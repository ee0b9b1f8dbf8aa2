#pragma once

#include "sdk/Framework/OnEvent.h"
#include "sdk/Framework/SingletonMono.h"

namespace com::mirvok::orvanes {

/// Watches the application go to the background and come back, tells the event bus, and runs the actions that are
/// bound to either. Only a change of focus while the application is paused counts.
class OVAppState final : public SingletonMono<OVAppState> {
public:
    /// Reaching the instance is all that it takes.
    void Initialize() {}

    /// Actions run in the order of binding. Binding a name again replaces its action.
    void BindEvent_OnGameInBackgroud(std::function<void()> action, const std::string& eventName);
    void BindEvent_OnGameIsFocused(std::function<void()> action, const std::string& eventName);
    void UnBindEvent(const std::string& eventName);

protected:
    void OnCreate() override;
    void OnPause(bool paused) override { isPause = paused; }
    void OnFocus(bool focused) override;
    void OnDestroy() override;

private:
    struct Binding {
        std::string name;
        std::function<void()> action;
    };
    using Bindings = std::vector<Binding>;

    static void Bind(Bindings& bindings, Binding binding);
    static void Run(const Bindings& bindings);
    void OnGameInBackgroud(int key, const EventParams& param);
    void OnGameIsFocused(int key, const EventParams& param);

    bool isPause = false;
    Bindings OnGameInBackgroudEvents;
    Bindings OnGameIsFocusedEvents;
};

} // namespace com::mirvok::orvanes
