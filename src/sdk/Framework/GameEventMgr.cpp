#include "sdk/Framework/GameEventMgr.h"

namespace com::mirvok::orvanes {

/// The listeners of one key.
class GameEventMgr::ListenerWrap {
public:
    bool Add(const OnEvent& listener) {
        if (std::ranges::any_of(mEventList, [&](const auto& entry) { return entry.second == listener; }))
            return false;
        mEventList.emplace(nextTicket++, listener);
        return true;
    }

    void Remove(const OnEvent& listener) {
        std::erase_if(mEventList, [&](const auto& entry) { return entry.second == listener; });
    }

    void Fire(int key, const EventParams& param) const {
        for (auto current = mEventList.begin(); current != mEventList.end();) {
            const auto [ticket, listener] = *current;
            const bool wasLast = std::next(current) == mEventList.end();
            listener(key, param);
            // A last listener that leaves ends the round, even if it has joined again.
            if (wasLast && !mEventList.contains(ticket))
                return;
            current = mEventList.upper_bound(ticket);
        }
    }

private:
    /// By order of arrival. A ticket marks a place in the round whoever leaves.
    std::map<std::uint64_t, OnEvent> mEventList;
    std::uint64_t nextTicket = 0;
};

void GameEventMgr::CleanUp(TEventLayer::LayerEnum layer) {
    // The key one past the layer's last id is the next layer's first.
    mAllListenerMap.erase(mAllListenerMap.lower_bound(KeyOf(0, layer)),
                          mAllListenerMap.lower_bound(KeyOf(TEventLayer::maxEventCount, layer)));
}

bool GameEventMgr::IsInRange(int id, std::string_view name) {
    if (id >= 0 && id < TEventLayer::maxEventCount)
        return true;
    engine::LogInfo("键值超出TEventLayer的极限范围:{}", name);
    return false;
}

bool GameEventMgr::Add(int key, std::string_view name, const OnEvent& listener) {
    auto& listeners = mAllListenerMap[key];
    if (!listeners)
        listeners = std::make_shared<ListenerWrap>();
    if (listeners->Add(listener))
        return true;
    engine::LogInfo("Already Register Same Event:{}", name);
    return false;
}

void GameEventMgr::Remove(int key, const OnEvent& listener) {
    if (const auto found = mAllListenerMap.find(key); found != mAllListenerMap.end())
        found->second->Remove(listener);
}

bool GameEventMgr::Fire(int key, const EventParams& param) {
    const auto found = mAllListenerMap.find(key);
    if (found == mAllListenerMap.end())
        return false;
    const std::shared_ptr<ListenerWrap> listeners = found->second;
    listeners->Fire(key, param);
    return true;
}

} // namespace com::mirvok::orvanes
