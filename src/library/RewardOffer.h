#pragma once

#include "library/VideoAds.h"

/// Base of whatever a rewarded video unlocks. Rewardok or Rewardng follows each RewardCall, on a later frame.
class RewardOffer : public Component {
public:
    void RewardCall();
    /// The video was watched.
    virtual void Rewardok() = 0;
    /// There was no video, or it failed.
    virtual void Rewardng() = 0;

private:
    void RewardHandler(VideoAds& sender, VideoAds::REWARD_RESULT result);
};
