/*
 * Builds the group of trackers on first use, whether Init or another caller asks first, and starts
 * it from Init.
 */
#include "sdk/Trackers/OrvanesTrackerMgr.h"

#include "sdk/Trackers/OrvanesTrackerFirebase.h"
#include "sdk/Trackers/OrvanesTrackerSingular.h"

namespace com::mirvok::orvanes {

void OrvanesTrackerMgr::Init() {
    // The flag is set before the trackers start, so a start that raises is not repeated.
    if (std::exchange(isInit, true))
        return;
    Object().name = "OrvanesTrackerMgr";
    GetPlugin().Init();
}

AddonBroadcast& OrvanesTrackerMgr::GetPlugin() {
    if (!m_AddonBroadcast) {
        m_AddonBroadcast.emplace();
        // Registered first, so this one answers GetChannelID.
        m_AddonBroadcast->RegisterAddon<OrvanesTrackerSingular>();
        m_AddonBroadcast->RegisterAddon<OrvanesTrackerFirebase>();
    }
    return *m_AddonBroadcast;
}

} // namespace com::mirvok::orvanes
