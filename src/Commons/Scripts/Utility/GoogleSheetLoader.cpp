/*
 * Starts spreadsheet downloads: SheetLoadStart resets the stored texts, and LoadSheet hands the
 * request and both events to SheetService.
 */
#include "Commons/Scripts/Utility/GoogleSheetLoader.h"

#include "engine/core/Fields.h"

void GoogleSheetLoader::Load(Fields& fields) {
    fields.Optional("sheetID", sheetID);
    fields.Optional("sheetName", sheetName);
}

void GoogleSheetLoader::SheetLoadStart(const std::string& name) {
    data.assign(MAX_DATA, "");
    LoadSheet(name);
}

void GoogleSheetLoader::LoadSheet(const std::string& name) {
    if (sheetID.empty() || name.empty())
        return;
    // Remembered only once both names are known to be filled, so SheetReload never repeats an
    // empty one.
    lastLoadSheet = name;
    StartRoutine(SheetService::Download(sheetID, name, &CompleteHandler, &HintCompleteHandler));
}
