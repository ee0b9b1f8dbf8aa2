#pragma once

#include "engine/audio/AudioSource.h"
#include "sdk/Framework/GameEventMgr.h"

namespace com::mirvok::orvanes {

/// Holds chosen audio sources still, by their pitch, while the SDK has the game paused.
class SoundPauseComponents final : public engine::Component, public IGameEventReceiver {
public:
    std::vector<engine::Ref<engine::AudioSource>> CAudiosources;

    void Load(engine::Fields& fields) override;

    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void PauseSound() const { SetPitch(0); }
    /// To the normal pitch, whatever it was before.
    void RevertSound() const { SetPitch(1); }

    void SEND_GAME_PAUSE(int key, const EventParams& paramList);
    void SEND_GAME_LIVE(int key, const EventParams& paramList);

protected:
    void OnCreate() override { RegisterEvents(); }
    void OnDestroy() override { UnRegisterEvents(); }

private:
    void SetPitch(float pitch) const;
};

} // namespace com::mirvok::orvanes
