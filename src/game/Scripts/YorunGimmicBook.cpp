/*
 * Shows one page of a book by activating its object and deactivating the others, while nowPage
 * keeps the place.
 */
#include "game/Scripts/YorunGimmicBook.h"

#include "engine/core/Fields.h"

void YorunGimmicBook::Load(Fields& fields) {
    fields.Required("bookPages", bookPages);
    fields.Optional("nextPage", nextPage);
    fields.Optional("prevPage", prevPage);
    fields.Optional("repeatPage", repeatPage);
    fields.Optional("startPageNum", startPageNum);
}

void YorunGimmicBook::ChangePage(int num) {
    const int last = static_cast<int>(bookPages.size()) - 1;
    const int target = nowPage + num;
    // With four pages, a step of 1 from page 3 gives 4, past the last: page 0 follows if pages
    // repeat, otherwise page 3 stays. A longer step also lands on an end page, not on a remainder.
    if (target > last)
        ShowPage(repeatPage ? 0 : last);
    else if (target < 0)
        ShowPage(repeatPage ? last : 0);
    else
        ShowPage(target);
}

void YorunGimmicBook::ShowPage(int page) {
    nowPage = page;
    for (int index = 0; const Ref<SceneObject>& each : bookPages)
        each->SetActive(index++ == nowPage);
}
