#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/ui/Slider.h"

#include <cstdint>

/// Shows how far a download has come, as a bar, in bytes and in percent.
class UIProgressBar : public Component {
public:
    Ref<engine::Slider> progressBar;
    Ref<Label> sizeLabel;
    Ref<Label> percentLabel;
    float countMax = 0;

    void Load(Fields& fields) override;

    void Init(float total);
    void CountUp(std::int64_t countNum);

private:
    void ShowFraction(float fraction);
};
