/*
 * Fans each tracker call out to a list of owned trackers, so that callers deal with a single
 * object. The calls run one after another on the caller's thread, and a tracker must be registered
 * before a call to receive it. A new virtual method in the base needs an override here as well, or
 * the base's empty body would swallow the call.
 */
#pragma once

#include "sdk/Trackers/OrvanesTrackerTemplate.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace com::mirvok::orvanes {

/// A tracker that passes everything on to others, in the order in which they were registered.
class AddonBroadcast final : public OrvanesTrackerTemplate {
public:
    /// At most one of each type.
    template <class T>
    void RegisterAddon() {
        // Compares the exact dynamic type, so a tracker derived from T does not count as a T.
        for (const auto& addon : addons)
            if (const OrvanesTrackerTemplate& tracker = *addon; typeid(tracker) == typeid(T))
                return;
        addons.push_back(std::make_unique<T>());
    }

    /// The first tracker's.
    std::string GetChannelID() override { return addons.empty() ? Tracker::GetChannelID() : addons[0]->GetChannelID(); }

    void Init() override { Broadcast(&Tracker::Init); }
    void RecordUser() override { Broadcast(&Tracker::RecordUser); }
    void RecordServer(const std::string& serverName) override { Broadcast(&Tracker::RecordServer, serverName); }
    void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override {
        Broadcast(&Tracker::OnRecordAdEvent, adType, isSuccess);
    }
    void OnRecordEvent(const std::string& EventName) override { Broadcast(&Tracker::OnRecordEvent, EventName); }
    void SubscribeImpressionFromAdInfo(const AdInfo& adInfo) override {
        Broadcast(&Tracker::SubscribeImpressionFromAdInfo, adInfo);
    }

private:
    using Tracker = OrvanesTrackerTemplate;

    // The call through a member pointer is still virtual, so each tracker's own override runs. If
    // one raises, those after it are not reached.
    void Broadcast(auto operation, const auto&... arguments) {
        for (const auto& addon : addons)
            (*addon.*operation)(arguments...);
    }

    std::vector<std::unique_ptr<Tracker>> addons;
};

} // namespace com::mirvok::orvanes
