#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A list of listeners, called in the order in which they subscribed. Each has an owner and is not called once that
/// is gone. Listeners may come and go while the event is raised: one that leaves is not called any more, and one that
/// joins is called from the next time on. An exception ends only the listener that raised it.
template <class... Args>
class Event {
public:
    void Subscribe(const Tracked* owner, std::function<void(Args...)> handler) { Add(owner, std::move(handler), {}); }

    /// Subscribes a method, which is held once however often it is subscribed.
    template <class Owner, class Base>
    void Subscribe(Owner* owner, void (Base::*method)(Args...)) {
        Unsubscribe(owner, method);
        Add(owner, std::bind_front(method, owner), method);
    }

    template <class Base>
    void Unsubscribe(const Tracked* owner, void (Base::*method)(Args...)) {
        Remove([&](const Listener& listener) {
            const auto* held = std::any_cast<decltype(method)>(&listener.method);
            return listener.owner.Get() == owner && held && *held == method;
        });
    }

    void UnsubscribeAll(const Tracked* owner) {
        Remove([&](const Listener& listener) { return listener.owner.Get() == owner; });
    }

    bool HasListeners() const {
        return std::ranges::any_of(listeners, [](const auto& listener) { return bool(listener->owner); });
    }

    void Raise(Args... args) const {
        const auto called = listeners;
        for (const auto& listener : called)
            if (listener->owner)
                RunGuarded("listener", [&] { listener->handler(args...); });
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        std::function<void(Args...)> handler;
        std::any method;
    };

    void Add(const Tracked* owner, std::function<void(Args...)> handler, std::any method) {
        listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(handler), std::move(method)}));
    }

    template <class Predicate>
    void Remove(Predicate leaves) {
        for (const auto& listener : listeners)
            if (leaves(*listener))
                listener->owner = nullptr;
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

} // namespace engine
