/*
 * Carries one request from the button to its outcome. RewardCall subscribes for a single result,
 * and RewardHandler posts it to the World, so the derived class answers outside the ad callback.
 */
#include "library/RewardOffer.h"

void RewardOffer::RewardCall() {
    if (!VideoAds::isAvailable_Reward()) {
        World::Get().Post(this, [this] { Rewardng(); });
        return;
    }
    // Before the video, which may fail on the spot.
    VideoAds::Instance().onRewardHandler.Subscribe(this, &RewardOffer::RewardHandler);
    VideoAds::RewardShow();
}

void RewardOffer::RewardHandler(VideoAds& sender, VideoAds::REWARD_RESULT result) {
    // Without this, a later video for another offer would reward this one too.
    sender.onRewardHandler.Unsubscribe(this, &RewardOffer::RewardHandler);
    if (result == VideoAds::REWARD_RESULT::SUCESS)
        World::Get().Post(this, [this] { Rewardok(); });
    else if (result == VideoAds::REWARD_RESULT::FAILED)
        World::Get().Post(this, [this] { Rewardng(); });
}
