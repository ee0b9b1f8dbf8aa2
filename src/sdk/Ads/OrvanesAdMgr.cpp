/*
 * Picks a plug-in for each kind of advertisement from the loaded configuration and starts them.
 */
#include "sdk/Ads/OrvanesAdMgr.h"

#include "engine/platform/Host.h"
#include "sdk/Ads/OrvanesAdPCStub.h"
#include "sdk/Ads/OrvanesOVADSDKAndroid.h"

namespace com::mirvok::orvanes {
namespace {

std::optional<ScriptableOVADConfig> mScriptableOVADConfig;
// Drops the configuration when a run ends, so the next run loads it afresh.
const engine::WhenRunEnds FORGET([] { mScriptableOVADConfig.reset(); });

} // namespace

void OrvanesAdMgr::Init() {
    if (std::exchange(isInit, true))
        return;
    Object().name = "OrvanesAdMgr";
    // Kinds that share a plug-in call its Init once each, so that method must bear repeated calls.
    GetBannerPlugin().Init();
    GetInstPlugin().Init();
    GetRewardPlugin().Init();
}

ScriptableOVADConfig* OrvanesAdMgr::GetConfig() {
    if (!mScriptableOVADConfig) {
        mScriptableOVADConfig = ScriptableOVADConfig::Load();
        // A failed load is not remembered, so the next call tries again.
        if (!mScriptableOVADConfig)
            return nullptr;
        mScriptableOVADConfig->LoadConfigureJson();
    }
    return &*mScriptableOVADConfig;
}

// The stub serves the editor, a missing configuration and any platform other than OVADSDK.
OrvanesAdTemplate& OrvanesAdMgr::Choose(E_AndroidAdPlatform ScriptableOVADConfig::*platform) {
    if (!engine::Host::Get().info.isEditor) {
        const ScriptableOVADConfig* config = GetConfig();
        if (!config)
            engine::LogInfo("Ad config ScriptableOVADConfig not found");
        else if (config->*platform == E_AndroidAdPlatform::OVADSDK)
            return GetAdComponent<OrvanesOVADSDKAndroid>(Object());
    }
    return GetAdComponent<OrvanesAdPCStub>(Object());
}

} // namespace com::mirvok::orvanes
