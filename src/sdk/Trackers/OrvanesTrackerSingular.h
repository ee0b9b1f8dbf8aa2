#pragma once

#include "sdk/Trackers/OrvanesTrackerTemplate.h"

namespace com::mirvok::orvanes {

/// Reports events and advertising revenue to the AttributionService, if one is running.
class OrvanesTrackerSingular final : public OrvanesTrackerTemplate {
public:
    /// The name under which the mediation service's revenue is booked.
    static constexpr const char* AD_PLATFORM = "mediation";

    void Init() override;
    std::string GetChannelID() override;
    void OnRecordEvent(const std::string& EventName) override;
    /// Raises if there is no "ecpm", the dollars per thousand impressions. One that is no number counts as 0.
    void SubscribeImpressionFromAdInfo(const AdInfo& adInfo) override;

    float totalRevenue = 0;
};

} // namespace com::mirvok::orvanes
