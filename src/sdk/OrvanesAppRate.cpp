/*
 * Drives the Java rating prompt on an Android device and, at most, logs elsewhere. Init has to
 * come first: it hands over the activity and sets the remind interval, which ShowRateApp does not
 * do itself. The static methods share isPCEditor, which Init sets when the run is on neither an
 * Android nor an iOS device.
 */
#include "sdk/OrvanesAppRate.h"

#include "engine/platform/Host.h"
#include "sdk/OVCoreUtils.h"

namespace com::mirvok::orvanes {

using namespace engine;

namespace {

constexpr int REMIND_INTERVAL_DAYS = 1;

bool isPCEditor = false;
const WhenRunEnds FORGET([] { isPCEditor = false; });

// False in the editor even when it reports that platform, so no Java call is tried there.
bool RunsOn(Platform platform) {
    return Host::Get().info.platform == platform && !Host::Get().info.isEditor;
}

} // namespace

void OrvanesAppRate::Init() {
    if (RunsOn(Platform::Android)) {
        JavaBridge& java = JavaBridge::Get();
        const auto prompt = JavaCast<JavaObject>(java.CallStatic(JAVA_CLASS, "with", {OVCoreUtils::Activity()}));
        java.Call(prompt, "setRemindInterval", {REMIND_INTERVAL_DAYS});
    } else if (!RunsOn(Platform::Ios)) {
        isPCEditor = true;
    }
}

void OrvanesAppRate::ShowRateApp() {
    if (isPCEditor || !RunsOn(Platform::Android))
        return;
    LogInfo("Show RateApp");
    JavaBridge::Get().CallStatic(JAVA_CLASS, "showRateDialogIfMeetsConditions", {OVCoreUtils::Activity()});
}

void OrvanesAppRate::AppGoesToBackground(bool /*isInBackground*/) {
    if (isPCEditor || RunsOn(Platform::Android))
        LogInfo("AppGoesToBackground");
}

void OrvanesAppRate::OnPause(bool paused) {
    if (!paused)
        AppGoesToBackground(false);
}

void OrvanesAppRate::OnFocus(bool focused) {
    if (focused)
        AppGoesToBackground(false);
}

} // namespace com::mirvok::orvanes
