#pragma once

#include "sdk/OVCoreUtils.h"
#include "sdk/Trackers/OrvanesTrackerTemplate.h"

namespace com::mirvok::orvanes {

/// A tracker that knows the distribution channel and reports nothing.
class OrvanesTrackerFirebase final : public OrvanesTrackerTemplate {
public:
    std::string GetChannelID() override { return OVCoreUtils::GetGameConf().AnalyticsChannelID; }
};

} // namespace com::mirvok::orvanes
