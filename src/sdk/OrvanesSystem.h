#pragma once

namespace com::mirvok::orvanes {

/// The SDK's switches that act on the whole game.
class OrvanesSystem {
public:
    /// Starts the trackers.
    static void InitAllSystem();

    /// Stops game time while an advertisement holds the screen, and tells the audio layer. However often the game is
    /// paused, resuming brings back the time scale from before the first pause.
    static void SetGamePauseActive(bool pause);
    static bool IsGamePause();
};

} // namespace com::mirvok::orvanes
