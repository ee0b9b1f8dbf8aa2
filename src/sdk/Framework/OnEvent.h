#pragma once

#include "engine/core/Ref.h"

#include <any>
#include <functional>
#include <vector>

namespace com::mirvok::orvanes {

using EventParams = std::vector<std::any>;

/// A listener of the event bus: one method of one receiver. Two of them are equal if both are the same. One whose
/// receiver is gone does nothing.
class OnEvent {
public:
    template <class Receiver>
    using Handler = void (Receiver::*)(int key, const EventParams& param);

    template <class Receiver>
    OnEvent(Receiver* receiver, Handler<Receiver> handler)
        : receiver(receiver), handler(handler), call(std::bind_front(handler, receiver)),
          isHandler([handler](const std::any& other) {
              const auto* held = std::any_cast<Handler<Receiver>>(&other);
              return held && *held == handler;
          }) {}

    void operator()(int key, const EventParams& param) const {
        if (receiver)
            call(key, param);
    }

    bool operator==(const OnEvent& other) const { return receiver == other.receiver && isHandler(other.handler); }

private:
    engine::Ref<const engine::Tracked> receiver;
    std::any handler;
    std::function<void(int, const EventParams&)> call;
    std::function<bool(const std::any&)> isHandler;
};

} // namespace com::mirvok::orvanes
