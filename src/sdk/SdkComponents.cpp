/*
 * Ties component types to the text names by which the table knows them; it keeps no state of its
 * own.
 */
#include "sdk/SdkComponents.h"

#include "sdk/Ads/OVADSDK.h"
#include "sdk/Ads/OrvanesAdMgr.h"
#include "sdk/Camera/CameraAspectComponents.h"
#include "sdk/Camera/CameraAspectComponents2.h"
#include "sdk/Framework/LocalPositionPrinter.h"
#include "sdk/Framework/OVAppState.h"
#include "sdk/Framework/SoundPauseComponents.h"
#include "sdk/GameAdManager.h"
#include "sdk/OrvanesAppRate.h"
#include "sdk/OrvanesNativeShare.h"
#include "sdk/Save/XPlayerPrefsAppListener.h"
#include "sdk/Trackers/OrvanesTrackerMgr.h"
#include "sdk/VantoRec.h"

namespace com::mirvok::orvanes {

// The compiler checks the type in each line but not the text beside it, so renaming a class leaves
// its old name in the table until the text is changed too. VantoRec is declared in the global
// namespace and is found from here because name lookup goes outward.
void AddSdkComponents(engine::ComponentTable& table) {
    table.Add<CameraAspectComponents>("CameraAspectComponents");
    table.Add<CameraAspectComponents2>("CameraAspectComponents2");
    table.Add<GameAdManager>("GameAdManager");
    table.Add<LocalPositionPrinter>("LocalPositionPrinter");
    table.Add<OrvanesAdMgr>("OrvanesAdMgr");
    table.Add<OrvanesAppRate>("OrvanesAppRate");
    table.Add<OrvanesNativeShare>("OrvanesNativeShare");
    table.Add<OrvanesTrackerMgr>("OrvanesTrackerMgr");
    table.Add<OVADSDK>("OVADSDK");
    table.Add<OVAppState>("OVAppState");
    table.Add<SoundPauseComponents>("SoundPauseComponents");
    table.Add<VantoRec>("VantoRec");
    table.Add<XPlayerPrefsAppListener>("XPlayerPrefsAppListener");
}

} // namespace com::mirvok::orvanes
