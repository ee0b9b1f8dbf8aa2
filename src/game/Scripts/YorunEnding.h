#pragma once

#include "game/Scripts/YorunStory.h"

/// Both endings. After the dialogue the last pictures fade to white, and the result panel appears.
class YorunEnding : public YorunStory {
public:
    /// 1 is the farewell, 2 the treasure.
    int EndingNum = 1;

    void Load(Fields& fields) override;
    void EventTextShow(const TextParam& textParam) override;

protected:
    Routine OpeningStart() override;
    Routine Epilogue() override;

private:
    /// Pauses the dialogue while one picture of a list fades into another.
    void ChangePicture(const ObjectList& pictures, std::size_t from, std::size_t to);
    Routine StarFall();
    Routine Photo();
    const ObjectList& Pictures() const { return screen->List(EndingNum == 1 ? "Ev_Ending01" : "Ev_Ending02"); }
};
