#pragma once

#include <string_view>

namespace com::mirvok::orvanes {

/// The layers of the event bus. The same event id on two layers is two events.
struct TEventLayer {
    /// The number of event ids of a layer, 0 to 65535, and the distance between the keys of two layers.
    static constexpr int maxEventCount = 65536;

    enum LayerEnum { KERNEL_EVT, UI_EVT, AUDIO_EVT, GAMEPLAY_EVT, ORVANES_INTERNAL };
};

/// The SDK's own events.
enum class TGlobalEvents { PAUSE_GAME = 1000, LIVE_GAME, APP_ISBACKGROUND, APP_ISFOCUS, UI_LOCALIZE };

/// Every enumeration of events has such a function, for the log.
constexpr std::string_view EventName(TGlobalEvents event) {
    constexpr std::string_view NAMES[] = {"PAUSE_GAME", "LIVE_GAME", "APP_ISBACKGROUND", "APP_ISFOCUS", "UI_LOCALIZE"};
    return NAMES[static_cast<int>(event) - static_cast<int>(TGlobalEvents::PAUSE_GAME)];
}

} // namespace com::mirvok::orvanes
