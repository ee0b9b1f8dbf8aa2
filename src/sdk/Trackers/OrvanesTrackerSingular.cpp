/*
 * Turns events and impressions into records for the attribution service, and drops them when none
 * exists. Revenue may arrive as a number or as text, and both pass through ToNumber.
 */
#include "sdk/Trackers/OrvanesTrackerSingular.h"

#include "sdk/OVCoreUtils.h"
#include "sdk/Save/XPlayerPrefs.h"
#include "sdk/Trackers/AttributionService.h"

#include <algorithm>
#include <sstream>

namespace com::mirvok::orvanes {
namespace {

double ToNumber(double number) {
    return number;
}

/// Reads the same in every locale: a point before the decimals, and commas between thousands.
double ToNumber(std::string text) {
    // Only commas before the point or exponent go: "1,234.5" becomes "1234.5", while "1.5,0" keeps
    // its comma and ends as 0.
    const auto wholeEnd = text.begin() + std::ssize(text.substr(0, text.find_first_of(".eE")));
    text.erase(std::remove(text.begin(), wholeEnd, ','), wholeEnd);

    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double number = 0;
    char surplus = 0;
    // Anything but white space after the number voids it, so "12 USD" gives 0, not 12.
    return stream >> number && !(stream >> surplus) ? number : 0;
}

} // namespace

void OrvanesTrackerSingular::Init() {
    totalRevenue = XPlayerPrefs::GetFloat("totalRevenue");
}

std::string OrvanesTrackerSingular::GetChannelID() {
    return OVCoreUtils::GetGameConf().AnalyticsChannelID;
}

void OrvanesTrackerSingular::OnRecordEvent(const std::string& EventName) {
    if (AttributionService::Exists())
        AttributionService::Get().RecordEvent(EventName);
}

void OrvanesTrackerSingular::SubscribeImpressionFromAdInfo(const AdInfo& adInfo) {
    // Read before the service is looked for, so a missing "ecpm" raises even without one.
    const double ecpm = std::visit([](const auto& value) { return ToNumber(value); }, adInfo.at("ecpm"));
    // One impression earns a thousandth of the rate: 2.5 is booked as 0.0025 dollars.
    if (AttributionService::Exists())
        AttributionService::Get().RecordAdRevenue({AD_PLATFORM, "USD", ecpm / 1000});
}

} // namespace com::mirvok::orvanes
