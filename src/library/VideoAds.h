#pragma once

#include "library/Singleton.h"

/// Shows rewarded videos and reports one result for each.
class VideoAds : public Singleton<VideoAds> {
public:
    enum class REWARD_RESULT { SUCESS, STOP, FAILED };
    enum class REWARD_PLAY_STAT { PLAYING, STOP };

    /// Which steps of the current video have arrived.
    struct RewardState {
        bool reward = false;
        bool close = false;
        bool failed = false;
    };

    /// A success is raised on a later frame. A failure is raised at once, perhaps from inside RewardShow.
    Event<VideoAds&, REWARD_RESULT> onRewardHandler;
    REWARD_RESULT isRewardComplete = REWARD_RESULT::FAILED;
    REWARD_PLAY_STAT isRewardStat = REWARD_PLAY_STAT::STOP;
    RewardState rewardState;

    static bool isAvailable_Reward();
    static void RewardShow();

private:
    void Succeeded();
    void Failed();
};
