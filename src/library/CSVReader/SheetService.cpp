/*
 * Fetches one sheet as a routine that polls the request once a frame, then raises the event that
 * fits the sheet's name.
 */
#include "library/CSVReader/SheetService.h"

#include "Commons/Scripts/BaseAssets/BaseConstant.h"
#include "engine/platform/Http.h"

// The strings are taken by value because the routine still reads them frames after the caller's
// own may be gone.
Routine SheetService::Download(std::string sheetID, std::string sheetName, const SheetEvent* arrived,
                               const SheetEvent* hintArrived) {
    const auto request = engine::Http::Get().Fetch(BASE_URL + engine::PercentEncode(sheetID) + SUB_URL +
                                                   engine::PercentEncode(sheetName));
    while (!request->Poll())
        co_await NextFrame();
    if (request->response.Ok())
        (sheetName == BaseConstant::SHEET_NAME_HINT ? hintArrived : arrived)->Raise(request->response.body, sheetName);
    else
        LogWarning("the sheet {} could not be downloaded: {}", sheetName, request->response.error);
}
