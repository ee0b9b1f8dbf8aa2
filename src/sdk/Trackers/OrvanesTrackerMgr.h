#pragma once

#include "sdk/Framework/SingletonMono.h"
#include "sdk/Trackers/AddonBroadcast.h"

namespace com::mirvok::orvanes {

/// Owns the analytics trackers.
class OrvanesTrackerMgr final : public SingletonMono<OrvanesTrackerMgr> {
public:
    /// Starts the trackers. Only once.
    void Init();
    /// All of them as one.
    AddonBroadcast& GetPlugin();
    std::string GetChannelID() { return GetPlugin().GetChannelID(); }

private:
    bool isInit = false;
    std::optional<AddonBroadcast> m_AddonBroadcast;
};

} // namespace com::mirvok::orvanes
