#pragma once

#include "Commons/Scripts/Game2DAssets/GimmicTenkey.h"

/// A number pad whose keys are threads around a cup, with one empty place, at first the last. A tapped thread moves
/// into the empty place, where it greys and stays, and leaves its own place empty.
class YorunGimmicCup : public GimmicTenkey {
public:
    void OnTenkeyReset() override;

protected:
    void OnCreate() override;
    void NumberDisplay(int num) override;

private:
    void SetPlace(int place, engine::Sprite thread, bool moved) const;

    /// The thread that starts at each place.
    std::vector<engine::Sprite> initSprites;
};
