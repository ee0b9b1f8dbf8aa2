/*
 * Turns a running count into a bar and two labels; Init must set the total before CountUp divides
 * by it.
 */
#include "Commons/Scripts/UIAssets/UIProgressBar.h"

#include "Commons/Scripts/BaseAssets/BaseConstant.h"
#include "engine/core/Fields.h"
#include "engine/text/Label.h"

void UIProgressBar::Load(Fields& fields) {
    fields.Required("progressBar", progressBar);
    fields.Required("sizeLabel", sizeLabel);
    fields.Required("percentLabel", percentLabel);
}

void UIProgressBar::Init(float total) {
    countMax = total;
    sizeLabel->Object().SetActive(BaseConstant::PROGBAR_SIZE_USE);
    percentLabel->Object().SetActive(BaseConstant::PROGBAR_PERCENT_USE);
    sizeLabel->text = fmt::format("0{0}/{1:.0f}{0}", BaseConstant::PROGBAR_SIZE_UNIT, countMax);
    ShowFraction(0);
}

void UIProgressBar::CountUp(std::int64_t countNum) {
    sizeLabel->text = fmt::format("{} / {:.0f}", countNum, countMax);
    // A total of zero gives 0 instead of a division by zero. For 120 of 500 the fraction is 0.24.
    ShowFraction(countMax > 0 ? static_cast<float>(countNum) / countMax : 0);
}

void UIProgressBar::ShowFraction(float fraction) {
    // Reads the second character as one digit: with '1' there, 0.256 shows as "25.6%".
    constexpr int DECIMALS = BaseConstant::PROGBAR_PERCENT_DOT[1] - '0';
    progressBar->SetValue(fraction);
    percentLabel->text = fmt::format("{:.{}f}%", fraction * 100, DECIMALS);
}
