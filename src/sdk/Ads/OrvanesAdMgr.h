#pragma once

#include "sdk/Ads/OrvanesAdTemplate.h"
#include "sdk/Ads/ScriptableOVADConfig.h"
#include "sdk/Framework/SingletonMono.h"

namespace com::mirvok::orvanes {

/// Chooses the plug-in for each kind of advertisement. The plug-ins are components of its own object, so kinds with
/// the same choice share one.
class OrvanesAdMgr final : public SingletonMono<OrvanesAdMgr> {
public:
    /// Takes the name under which the Java side sends its messages, and starts the plug-ins. Only once.
    void Init();

    OrvanesAdTemplate& GetBannerPlugin() { return Choose(&ScriptableOVADConfig::AndroidBannerPlatform); }
    OrvanesAdTemplate& GetInstPlugin() { return Choose(&ScriptableOVADConfig::AndroidInstPlatform); }
    OrvanesAdTemplate& GetRewardPlugin() { return Choose(&ScriptableOVADConfig::AndroidVideoPlatform); }

    /// Loaded on first use. Null while there is none.
    static ScriptableOVADConfig* GetConfig();

    template <class T>
    static T& GetAdComponent(engine::SceneObject& object) {
        T* present = object.Find<T>();
        return present ? *present : object.Add<T>();
    }

private:
    OrvanesAdTemplate& Choose(E_AndroidAdPlatform ScriptableOVADConfig::*platform);

    bool isInit = false;
};

} // namespace com::mirvok::orvanes
