#pragma once

#include <map>
#include <string>
#include <variant>

namespace com::mirvok::orvanes {

enum class ADAnalyticsType { BANNER, INST, VIDEO };

/// What the mediation service says about one impression.
using AdInfo = std::map<std::string, std::variant<std::string, double>>;

/// Base of the analytics trackers. Each overrides what its service cares about.
class OrvanesTrackerTemplate {
public:
    virtual ~OrvanesTrackerTemplate() = default;

    virtual void Init() {}
    virtual std::string GetChannelID() { return "vantox"; }
    virtual void RecordUser() {}
    virtual void RecordServer(const std::string& /*serverName*/) {}
    virtual void OnRecordAdEvent(ADAnalyticsType /*adType*/, bool /*isSuccess*/) {}
    virtual void OnRecordEvent(const std::string& /*EventName*/) {}
    virtual void SubscribeImpressionFromAdInfo(const AdInfo& /*adInfo*/) {}
};

} // namespace com::mirvok::orvanes
