#pragma once

#include "sdk/Framework/SingletonMono.h"

namespace com::mirvok::orvanes {

/// The bridge to the publisher's prompt to rate the app, which only Android has. Java failures reach the caller.
class OrvanesAppRate final : public SingletonMono<OrvanesAppRate> {
public:
    static constexpr const char* JAVA_CLASS = "com.mirvok.orvanes_payment_java.appreview.AppRate";

    // The settings for a prompt on iOS, where none is linked in.
    static constexpr int DaysUntilPrompt = 1;
    static constexpr int UsesUntilPrompt = 3;
    static constexpr int SignificantEventsUntilPrompt = 1;
    static constexpr int TimeBeforeReminding = 1;
    static constexpr bool DebugMode = false;
    static void Internal_InitiOS(const std::string& /*appId*/, int /*daysUntilPrompt*/, int /*usesUntilPrompt*/,
                                 int /*significantEventsUntilPrompt*/, int /*timeBeforeReminding*/, bool /*debug*/) {}

    static void Init();
    /// The Java side decides whether anything is shown.
    static void ShowRateApp();
    static void AppGoesToBackground(bool isInBackground);

protected:
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
};

} // namespace com::mirvok::orvanes
