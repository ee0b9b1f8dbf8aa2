#pragma once

#include "game/Scripts/YorunStory.h"

/// The opening, which leads into stage 1: home at dusk while they quarrel, and then her running from it.
class YorunOpening : public YorunStory {
public:
    void EventTextShow(const TextParam& textParam) override {
        YorunStory::EventTextShow(textParam);
        if (textParam.tapEvent == "runOut") {
            // She is seen on the lane as the line says that she ran, and not while she still stands before her mother.
            FadeIn(OnScreen("Ev_Opening", 1));
            StartRoutine(TextWait(FIGURE_FADE, false));
        }
    }

protected:
    Routine OpeningStart() override {
        Show(OnScreen("Ev_Opening", 0));
        co_await RaiseCurtain("bgs");
        co_await Seconds(3);
        BeginTelling("オープニング");
    }

    Routine Epilogue() override { return SceneChange("Start", 2); }
};
