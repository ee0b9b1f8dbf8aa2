/*
 * Starts the trackers, and stops and resumes game time through the clock's time scale, with events
 * that tell the audio layer.
 */
#include "sdk/OrvanesSystem.h"

#include "engine/core/Clock.h"
#include "sdk/Framework/GameEventMgr.h"
#include "sdk/Trackers/OrvanesTrackerMgr.h"

namespace com::mirvok::orvanes {
namespace {

bool isGamePause = false;
float timeScale = 1;
const engine::WhenRunEnds FORGET([] { isGamePause = false; });

} // namespace

void OrvanesSystem::InitAllSystem() {
    OrvanesTrackerMgr::Instance().Init();
}

void OrvanesSystem::SetGamePauseActive(bool pause) {
    engine::Clock& clock = engine::Clock::Get();
    const bool wasPaused = std::exchange(isGamePause, pause);
    if (pause) {
        GameEventMgr::Instance().Send(TGlobalEvents::PAUSE_GAME, TEventLayer::AUDIO_EVT);
        // A second pause would otherwise store the 0 set by the first. With a scale of 1.5,
        // pausing twice and resuming once gives 1.5 again.
        if (!wasPaused)
            timeScale = clock.timeScale;
        clock.timeScale = 0;
    } else {
        if (wasPaused)
            clock.timeScale = timeScale;
        GameEventMgr::Instance().Send(TGlobalEvents::LIVE_GAME, TEventLayer::AUDIO_EVT);
    }
}

bool OrvanesSystem::IsGamePause() {
    return isGamePause;
}

} // namespace com::mirvok::orvanes
