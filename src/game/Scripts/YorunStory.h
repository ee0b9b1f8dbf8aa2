#pragma once

#include "game/Scripts/YorunManager.h"

/// Base of the opening and the endings: pictures on the event screen, one dialogue, and what follows when that closes.
class YorunStory : public YorunManager {
public:
    void EventTextShow(const TextParam& textParam) override;
    void EventButtonTap() override;
    void EventButtonBack(bool textClose) override;

protected:
    Routine StartEvent() override;
    /// Leads up to the dialogue.
    virtual Routine OpeningStart() = 0;
    /// Follows the dialogue, once, with the bars gone and the screen blocked.
    virtual Routine Epilogue() = 0;

    void BeginTelling(const std::string& textID);

private:
    /// The evening's sounds and the opening's pictures fade away.
    Routine BlackOut();

    bool told = false;
};
