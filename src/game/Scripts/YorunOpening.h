#pragma once

#include "game/Scripts/YorunStory.h"

/// The opening, which leads into stage 1.
class YorunOpening : public YorunStory {
protected:
    Routine OpeningStart() override {
        Show(OnScreen("Ev_Opening", 0));
        co_await RaiseCurtain("bgs");
        co_await Seconds(3);
        BeginTelling("オープニング");
    }

    Routine Epilogue() override { return SceneChange("Start", 2); }
};
