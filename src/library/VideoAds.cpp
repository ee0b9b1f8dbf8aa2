/*
 * Starts a rewarded video through GameAdManager and turns its success or failure callback into a
 * REWARD_RESULT for onRewardHandler. RewardShow clears rewardState first, so nothing from the
 * previous video affects the new one.
 */
#include "library/VideoAds.h"

#include "sdk/GameAdManager.h"

bool VideoAds::isAvailable_Reward() {
    return GameAdManager::Instance().IsVideoAdAvaliable();
}

void VideoAds::RewardShow() {
    VideoAds& ads = Instance();
    ads.rewardState = {};
    ads.isRewardStat = REWARD_PLAY_STAT::PLAYING;
    GameAdManager::Instance().ShowVideo([] { Instance().Succeeded(); }, [] { Instance().Failed(); });
}

void VideoAds::Succeeded() {
    World::Get().Post(this, [this] { isRewardStat = REWARD_PLAY_STAT::STOP; });
    rewardState.close = rewardState.reward = true;
    // A failure already raised for this video stands, so a success after it raises nothing.
    if (rewardState.failed)
        return;
    isRewardComplete = REWARD_RESULT::SUCESS;
    World::Get().Post(this, [this] { onRewardHandler.Raise(*this, isRewardComplete); });
    rewardState = {};
}

void VideoAds::Failed() {
    isRewardComplete = REWARD_RESULT::FAILED;
    onRewardHandler.Raise(*this, isRewardComplete);
    rewardState.failed = true;
}
