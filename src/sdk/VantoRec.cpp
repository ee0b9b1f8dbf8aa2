/*
 * Lets one component survive as the SDK's starter, brings the SDK's parts up in a fixed order,
 * then counts the start in a routine. The count lives in the saved preferences, with a copy in a
 * static for the current run.
 */
#include "sdk/VantoRec.h"

#include "engine/core/Fields.h"
#include "engine/platform/Host.h"
#include "sdk/Framework/OVAppState.h"
#include "sdk/GameAdManager.h"
#include "sdk/OrvanesAppRate.h"
#include "sdk/OrvanesSystem.h"
#include "sdk/Save/XPlayerPrefs.h"

using namespace com::mirvok::orvanes;
using namespace engine;

namespace {

constexpr const char* START_COUNT_KEY = "APPSTART_TIMES";
constexpr int FIRST_RATING_START = 3;
constexpr int LAST_RATING_START = 5;

// A static outlives the run, so it is set back to 0 for the next one in the same process.
const WhenRunEnds FORGET([] { VantoRec::app_start_times = 0; });

} // namespace

VantoRec* VantoRec::Instance() {
    // The search runs only while the reference is empty; later calls reuse what it found.
    if (!_rec)
        _rec = World::Get().FindComponent<VantoRec>();
    if (!_rec)
        LogError("{}is nothing", FullTypeName(typeid(VantoRec)));
    return _rec.Get();
}

void VantoRec::Load(Fields& fields) {
    fields.Optional("LogON", LogON);
}

void VantoRec::OnCreate() {
    // A second copy, such as one from a scene loaded again, removes its own object before it can
    // start anything twice.
    if (Instance() != this) {
        Object().Destroy();
        return;
    }
    Object().KeepAcrossScenes();

    OrvanesSystem::InitAllSystem();
    XPlayerPrefs::Init();
    OrvanesAppRate::Init();
    OVAppState::Instance().Initialize();
    OVAppState::Instance().BindEvent_OnGameIsFocused([self = Ref(this)] { self->OnGameRefocused(); },
                                                     "VantoRec->OnGameRefocused");
    GameAdManager::Instance().Init();
    StartRoutine(TryRateStars());
    SetLogEnabled(LogON);
}

Routine VantoRec::TryRateStars() {
    // Without a network nobody could rate, so the start would use up a chance for nothing.
    if (!Host::Get().IsInternetReachable())
        co_return;
    co_await Idle(2);

    // Capped before adding, so a stored maximum stays there and does not overflow. A stored 2
    // makes this start 3, the first that asks for a rating; 5 is the last.
    app_start_times = std::min(XPlayerPrefs::GetInt(START_COUNT_KEY), std::numeric_limits<int>::max() - 1) + 1;
    if (app_start_times >= FIRST_RATING_START && app_start_times <= LAST_RATING_START)
        OrvanesAppRate::ShowRateApp();
    XPlayerPrefs::SetInt(START_COUNT_KEY, app_start_times);
    XPlayerPrefs::Save();
    LogInfo("app start times{}", app_start_times);
}

void VantoRec::OnGameRefocused() {
    // The count goes up in the editor too, as it is raised before that check.
    if (++count > 1 && !Host::Get().info.isEditor)
        isShownAd = true;
}
