/*
 * Reads the advertisement settings and the service ids from two JSON assets through one helper,
 * ReadAsset, which yields nothing on failure. Load builds a whole configuration, LoadConfigureJson
 * then swaps in another set of ids, and GetAdConfigureID looks one up.
 */
#include "sdk/Ads/ScriptableOVADConfig.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "sdk/Framework/FrameworkUtils.h"

namespace com::mirvok::orvanes {

// NONE stands first because the library falls back to the first pair for a name that it does not
// know.
NLOHMANN_JSON_SERIALIZE_ENUM(E_AndroidAdPlatform,
                             {{E_AndroidAdPlatform::NONE, "NONE"}, {E_AndroidAdPlatform::OVADSDK, "OVADSDK"}})
NLOHMANN_JSON_SERIALIZE_ENUM(E_IOSAdPlatform,
                             {{E_IOSAdPlatform::NONE, "NONE"}, {E_IOSAdPlatform::MEDIATION, "MEDIATION"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ScriptableOVADConfig, AndroidBannerPlatform, IOSBannerPlatform,
                                                AndroidInstPlatform, IOSInstPlatform, AndroidVideoPlatform,
                                                IOSVideoAdPlatform, AdConfigureIDs)

namespace {

template <class T>
std::optional<T> ReadAsset(const std::string& address) {
    std::optional<T> value;
    // The assignment comes after the parse, so a failure halfway leaves `value` empty.
    if (const auto text = engine::Assets::Get().FindText(address))
        engine::RunGuarded(address, [&] { value = FrameworkUtils::JsonDeserialize<T>(*text); });
    return value;
}

} // namespace

std::optional<ScriptableOVADConfig> ScriptableOVADConfig::Load() {
    return ReadAsset<ScriptableOVADConfig>("OVAdConfigData.json");
}

void ScriptableOVADConfig::LoadConfigureJson() {
    // The loaded map replaces the old one entirely; ids are not merged.
    if (auto ids = ReadAsset<decltype(AdConfigureIDs)>("AndroidConfig/OVADLocalData.json"))
        AdConfigureIDs = std::move(*ids);
}

std::optional<std::string> ScriptableOVADConfig::GetAdConfigureID(std::string_view key) const {
    const auto found = AdConfigureIDs.find(key);
    return found == AdConfigureIDs.end() ? std::nullopt : std::optional(found->second);
}

} // namespace com::mirvok::orvanes
