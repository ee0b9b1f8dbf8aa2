/*
 * Resets the progress database when the scene starts, then replays the progress sheet's rows for
 * earlier stages through QueryManager. The sheet comes from HttpCsvLoader, which reports to
 * SheetLoaded, or from the resources after half a second. Rows are replayed in sheet order, so the
 * last row for an object decides its state.
 */
#include "library/db/Stage_query.h"

#include "Commons/Scripts/BaseAssets/BaseConstant.h"
#include "Commons/Scripts/Utility/Strings.h"
#include "engine/core/Fields.h"
#include "library/CSVReader/CSVReader.h"
#include "library/CSVReader/HttpCsvLoader.h"
#include "library/MainController.h"
#include "library/db/QueryManager.h"

namespace {

enum ProgressColumn { OBJECT_NAME = 0, CLEAR_STAT = 1, HINT_NO = 5, STAGE_NO = 6 };

} // namespace

void Stage_query::Load(Fields& fields) {
    fields.Optional("httpcsvloader", httpcsvloader);
    fields.Required("queryManager", queryManager);
    fields.Required("stagenum", stagenum);
}

Routine Stage_query::init_stagequery() {
    queryManager->UpdObjectDataReset();
    // The first stage has no earlier ones to replay, so the reset is enough.
    if (stagenum == 1)
        co_return;
    if (MainController::isHintLoadType == MainController::LoadType::Remote) {
        // Subscribed before the load starts, so that even an immediate answer is received.
        httpcsvloader->CompleteHandler.Subscribe(this, &Stage_query::SheetLoaded);
        httpcsvloader->CSVLoadStart(BaseConstant::SHEET_NAME_PROGRESS);
        co_return;
    }
    MainController::loadResource();
    co_await Seconds(0.5);
    Replay(MainController::Resource(BaseConstant::SHEET_NAME_PROGRESS));
}

void Stage_query::SheetLoaded(const std::string& csvtext, const std::string& sheetName) {
    // Another sheet's arrival leaves the subscription in place until the progress sheet comes.
    if (sheetName != BaseConstant::SHEET_NAME_PROGRESS)
        return;
    httpcsvloader->CompleteHandler.Unsubscribe(this, &Stage_query::SheetLoaded);
    try {
        Replay(csvtext);
    } catch (const std::exception& error) {
        // A stage plays well without the steps of earlier ones.
        LogInfo("{}", error.what());
    }
}

void Stage_query::Replay(const std::string& csvtext) {
    int line = 0;
    for (const CSVReader::Row& row : CSVReader::ParseCSV(csvtext)) {
        ++line;
        // Throws for a short row. STAGE_NO lies behind OBJECT_NAME and CLEAR_STAT, so once it has
        // been read, the unchecked row[] accesses below are in range.
        const auto cell = [&](std::size_t column) {
            if (column >= row.size())
                throw std::out_of_range(fmt::format(
                    "{}:{}: the row is too short", MainController::AssetName(BaseConstant::SHEET_NAME_PROGRESS), line));
            return row[column];
        };
        if (cell(HINT_NO) == "STAGE")
            continue;
        // An empty hint number ends the whole replay, whereas "STAGE" skips just its own row.
        if (cell(HINT_NO).empty())
            return;
        // An unreadable stage number becomes stagenum, which fails the comparison and leaves the
        // row out. With stagenum 3, rows of stages 1 and 2 are replayed.
        if (ParseInt(cell(STAGE_NO)).value_or(stagenum) < stagenum)
            queryManager->UpdObjectData(row[OBJECT_NAME], row[CLEAR_STAT]);
    }
}
