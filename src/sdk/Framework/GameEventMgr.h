#pragma once

#include "sdk/Framework/OnEvent.h"
#include "sdk/Framework/Singleton.h"
#include "sdk/Framework/TEventLayer.h"

#include <map>

namespace com::mirvok::orvanes {

/// The bus has nothing to set yet.
struct TGameEventMgrSettings {};

/// Something that listens to the bus for a while.
class IGameEventReceiver {
public:
    virtual ~IGameEventReceiver() = default;

    virtual void RegisterEvents() = 0;
    virtual void UnRegisterEvents() = 0;
};

/// The SDK's event bus. An event is a layer and a member of any enumeration that has an `EventName` function.
/// Listeners are told its key: layer × maxEventCount + id.
class GameEventMgr : public Singleton<GameEventMgr> {
public:
    /// False if the id is out of range or the listener is there already. An id out of range would reach another layer.
    template <class T>
    bool Subscribe(T key, const OnEvent& fun, TEventLayer::LayerEnum layer) {
        return IsInRange(static_cast<int>(key), EventName(key)) && Add(KeyOf(key, layer), EventName(key), fun);
    }

    template <class T>
    void Unsubscribe(T key, const OnEvent& fun, TEventLayer::LayerEnum layer) {
        if (IsInRange(static_cast<int>(key), EventName(key)))
            Remove(KeyOf(key, layer), fun);
    }

    /// Calls the listeners in the order in which they subscribed; they may come and go meanwhile. An exception ends
    /// the round and reaches the sender. False if the id is out of range or has never been subscribed to.
    template <class T>
    bool Send(T key, TEventLayer::LayerEnum layer, const EventParams& param = {}) {
        return IsInRange(static_cast<int>(key), EventName(key)) && Fire(KeyOf(key, layer), param);
    }

    void CleanUp(TEventLayer::LayerEnum layer);
    void CleanUpAll() { mAllListenerMap.clear(); }
    void InitModule() {}

private:
    friend class SingletonCreator;
    class ListenerWrap;

    GameEventMgr() = default;

    template <class T>
    static int KeyOf(T id, TEventLayer::LayerEnum layer) {
        return static_cast<int>(std::int64_t{layer} * TEventLayer::maxEventCount + static_cast<int>(id));
    }
    static bool IsInRange(int id, std::string_view name);
    bool Add(int key, std::string_view name, const OnEvent& listener);
    void Remove(int key, const OnEvent& listener);
    bool Fire(int key, const EventParams& param);

    /// A round shares its list, so that a listener may clean the bus up.
    std::map<int, std::shared_ptr<ListenerWrap>> mAllListenerMap;
};

} // namespace com::mirvok::orvanes
