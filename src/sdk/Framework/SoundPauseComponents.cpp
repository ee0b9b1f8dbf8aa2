/*
 * Stops and restarts a list of audio sources when the pause and resume events arrive on the audio
 * layer. Creation subscribes the component and destruction unsubscribes it; in between, each event
 * ends in SetPitch, which goes over the whole list.
 */
#include "sdk/Framework/SoundPauseComponents.h"

#include "engine/core/Fields.h"

namespace com::mirvok::orvanes {

using enum TGlobalEvents;

void SoundPauseComponents::Load(engine::Fields& fields) {
    fields.Optional("CAudiosources", CAudiosources);
}

void SoundPauseComponents::RegisterEvents() {
    GameEventMgr& bus = GameEventMgr::Instance();
    // The layer is part of the key: PAUSE_GAME here is 2 * 65536 + 1000 = 132072, so the same
    // event sent on the kernel layer, key 1000, does not reach this component.
    bus.Subscribe(PAUSE_GAME, {this, &SoundPauseComponents::SEND_GAME_PAUSE}, TEventLayer::AUDIO_EVT);
    bus.Subscribe(LIVE_GAME, {this, &SoundPauseComponents::SEND_GAME_LIVE}, TEventLayer::AUDIO_EVT);
}

void SoundPauseComponents::UnRegisterEvents() {
    GameEventMgr& bus = GameEventMgr::Instance();
    // Receiver, method and layer must match those in RegisterEvents, or the listener stays on the
    // bus.
    bus.Unsubscribe(PAUSE_GAME, {this, &SoundPauseComponents::SEND_GAME_PAUSE}, TEventLayer::AUDIO_EVT);
    bus.Unsubscribe(LIVE_GAME, {this, &SoundPauseComponents::SEND_GAME_LIVE}, TEventLayer::AUDIO_EVT);
}

void SoundPauseComponents::SEND_GAME_PAUSE(int, const EventParams&) {
    engine::LogInfo("SoundPauseEvents::SEND_GAME_PAUSE");
    PauseSound();
}

void SoundPauseComponents::SEND_GAME_LIVE(int, const EventParams&) {
    engine::LogInfo("SoundPauseEvents::SEND_GAME_LIVE");
    RevertSound();
}

void SoundPauseComponents::SetPitch(float pitch) const {
    for (const auto& source : CAudiosources)
        if (source)
            source->pitch = pitch;
}

} // namespace com::mirvok::orvanes
