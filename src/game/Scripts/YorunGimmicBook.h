#pragma once

#include "Commons/Scripts/Game2DAssets/GimmicEventTrigger.h"

/// A book that shows one page at a time.
class YorunGimmicBook : public Component {
public:
    ObjectList bookPages;
    /// For a scene that turns the pages by triggers of their own.
    Ref<GimmicEventTrigger> nextPage;
    Ref<GimmicEventTrigger> prevPage;
    /// Paging past either end goes round to the other. Without it, paging stops at the ends.
    bool repeatPage = false;
    int startPageNum = 0;
    int nowPage = 0;

    void Load(Fields& fields) override;

    void OnNextPage() { ChangePage(1); }
    void OnPrevPage() { ChangePage(-1); }
    /// `num` is a step, and no page number.
    void OnSelectPage(int num) { ChangePage(num); }
    void OnResetPage() { ShowPage(startPageNum); }

private:
    void ChangePage(int num);
    void ShowPage(int page);
};
