/*
 * Turns changes of focus into events on the bus and runs the bound actions when those events
 * arrive. The object subscribes to its own two events when it is created, so a matching event on
 * the kernel layer runs the actions whoever sends it. The two lists of actions are independent,
 * and a name may stand in both.
 */
#include "sdk/Framework/OVAppState.h"

#include "sdk/Framework/GameEventMgr.h"

namespace com::mirvok::orvanes {

using enum TGlobalEvents;

void OVAppState::BindEvent_OnGameInBackgroud(std::function<void()> action, const std::string& eventName) {
    Bind(OnGameInBackgroudEvents, {eventName, std::move(action)});
}

void OVAppState::BindEvent_OnGameIsFocused(std::function<void()> action, const std::string& eventName) {
    Bind(OnGameIsFocusedEvents, {eventName, std::move(action)});
}

void OVAppState::UnBindEvent(const std::string& eventName) {
    for (Bindings* bindings : {&OnGameInBackgroudEvents, &OnGameIsFocusedEvents})
        std::erase_if(*bindings, [&](const Binding& binding) { return binding.name == eventName; });
}

void OVAppState::OnCreate() {
    GameEventMgr& bus = GameEventMgr::Instance();
    bus.Subscribe(APP_ISBACKGROUND, {this, &OVAppState::OnGameInBackgroud}, TEventLayer::KERNEL_EVT);
    bus.Subscribe(APP_ISFOCUS, {this, &OVAppState::OnGameIsFocused}, TEventLayer::KERNEL_EVT);
}

void OVAppState::OnFocus(bool focused) {
    // The flag holds what OnPause was last told, so a change of focus that arrives before the
    // pause, or after its end, sends nothing.
    if (isPause)
        GameEventMgr::Instance().Send(focused ? APP_ISFOCUS : APP_ISBACKGROUND, TEventLayer::KERNEL_EVT);
}

void OVAppState::OnDestroy() {
    SingletonMono::OnDestroy();
    GameEventMgr& bus = GameEventMgr::Instance();
    // A listener built anew matches the subscribed one, because equality compares the receiver and
    // the method.
    bus.Unsubscribe(APP_ISBACKGROUND, {this, &OVAppState::OnGameInBackgroud}, TEventLayer::KERNEL_EVT);
    bus.Unsubscribe(APP_ISFOCUS, {this, &OVAppState::OnGameIsFocused}, TEventLayer::KERNEL_EVT);
}

void OVAppState::Bind(Bindings& bindings, Binding binding) {
    const auto bound = std::ranges::find(bindings, binding.name, &Binding::name);
    if (bound == bindings.end())
        bindings.push_back(std::move(binding));
    else
        *bound = std::move(binding);
}

void OVAppState::Run(const Bindings& bindings) {
    // Over a copy, as an action may bind and unbind.
    for (const Binding& binding : Bindings(bindings))
        binding.action();
}

void OVAppState::OnGameInBackgroud(int, const EventParams&) {
    engine::LogInfo("[OVAppState]应用切入到了后台");
    Run(OnGameInBackgroudEvents);
}

void OVAppState::OnGameIsFocused(int, const EventParams&) {
    engine::LogInfo("[OVAppState]应用回到了前台");
    Run(OnGameIsFocusedEvents);
}

} // namespace com::mirvok::orvanes
