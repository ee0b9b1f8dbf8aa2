#pragma once

#include "engine/core/Component.h"

/// Starts the publisher SDK, once in a run, and counts the app's starts. It belongs in the boot scene.
class VantoRec final : public engine::Component {
public:
    /// Whether the engine's log stays on after the SDK has started.
    bool LogON = false;

    /// Including this one; 0 until it has been counted.
    static inline int app_start_times = 0;
    /// How often the app has come back to the foreground.
    int count = 0;
    /// Set from the second time on.
    bool isShownAd = false;

    /// The one that started the SDK. If there is none, that is logged as an error and the answer is null.
    static VantoRec* Instance();

    void Load(engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    static engine::Routine TryRateStars();
    void OnGameRefocused();
    void DebugLogStart() { LogON = true; }

    static inline engine::Ref<VantoRec> _rec;
};
