#pragma once

#include "Commons/Scripts/EngineNames.h"

/// Shows one interstitial two seconds after it is armed, unless an app-open advertisement is up by then.
class WaitAdview : public Component {
public:
    /// Seconds since it was armed.
    float addTime = 0;
    /// Armed.
    bool isadtime = false;
    bool isAdAppOpen = false;

    void StartPauseAds() { isadtime = true; }
    void AdAppOpenMode(bool mode) { isAdAppOpen = mode; }
    /// Also hides its object.
    void InterstitialCall();

protected:
    void OnUpdate() override;
};
