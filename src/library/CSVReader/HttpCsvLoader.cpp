/*
 * Turns CSV text into database rows and starts sheet downloads. ViewCSV picks the IMPORTS entry
 * with the given table name, runs InsertLines inside a transaction and then raises that entry's
 * event; a fault leaves as an exception before the event. Downloads take another path:
 * CSVLoadStart hands two of the component's events to SheetService, and their subscribers decide
 * what becomes of the text.
 */
#include "library/CSVReader/HttpCsvLoader.h"

#include "Commons/Scripts/BaseAssets/BaseConstant.h"
#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/Utility/Strings.h"
#include "engine/core/Fields.h"
#include "library/CSVReader/CSVReader.h"
#include "library/MainController.h"
#include "library/db/Records.h"

namespace {

struct Import {
    const char* table;
    const char* assetKey;
    const char* statement;
    Event<> HttpCsvLoader::*done;
    /// Whether the table is useless without rows: the steps and their objects are. The save flags are read by nothing.
    bool needsRows;
};

// Cells are bound by position and the header's names are not compared, so a file's columns must
// stand in the order of the statement's column list.
const Import IMPORTS[] = {
    {SaveDataSource::TABLE, "SAVEDATA",
     "INSERT INTO SaveDataSource (stage,stageclear_flg, hint1_flg, hint2_flg,hint3_flg,answer1_flg,answer2_flg,"
     "shortstory_flg,minigame1_flg,minigame2_flg,minigame3_flg,minigame4_flg) "
     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? ,?)",
     &HttpCsvLoader::CompleteInsertHandler, false},
    {ObjectDataSource::TABLE, "OBJECTDATA",
     "INSERT INTO ObjectDataSource (name_jp,name, stat,section_data,action_data,trigger_data) "
     "VALUES (?, ?, ?, ?, ?, ?)",
     &HttpCsvLoader::ObjectCompleteInsertHandler, true},
    {ProgressDataSource::TABLE, "PROGRESS",
     "INSERT INTO ProgressDataSource (object_name,clear_stat, is_hint,is_answer,isclear,hint_no,stage_no) "
     "VALUES (?, ?,?,?,?,?,?)",
     &HttpCsvLoader::ProgressCompleteInsertHandler, true},
};

/// Blank lines are skipped. A table that needs rows and has none is as broken as a row that is short.
void InsertLines(Database& database, const Import& import, const std::string& text) {
    // The placeholders give the column count, 7 for the progress steps, so it follows the
    // statement when a column is added.
    const auto width = static_cast<std::size_t>(std::ranges::count(std::string_view(import.statement), '?'));
    // CRLF has to go first: replacing a lone CR before it would turn each CRLF into two line ends
    // and shift the reported line numbers.
    const std::vector<std::string> lines = Split(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n");
    const auto fault = [&](std::size_t line, const std::string& what) {
        return std::runtime_error(fmt::format("{}:{}: {}", MainController::AssetName(import.assetKey), line, what));
    };
    std::size_t rows = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (Trim(lines[i], " \t").empty())
            continue;
        const std::vector<std::string> cells = Split(lines[i], ",");
        if (cells.size() < width)
            throw fault(i + 1, CSVReader::ShortRow(cells.size(), width));
        ++rows;
        std::vector<engine::SqlValue> values;
        // Cells past the width are ignored. A cell of just two quotes is stored as it stands,
        // where trimming would leave it empty.
        for (std::size_t cell = 0; cell < width; ++cell)
            values.emplace_back(cells[cell] == R"("")" ? cells[cell] : Trim(cells[cell], "\""));
        database.Execute(import.statement, values);
    }
    // Points at the line after the header: a lone header without a line end gives 1 + 1, and one
    // with it gives 2 + 0, as the empty piece after it is counted already.
    if (rows == 0 && import.needsRows)
        throw fault(lines.size() + (lines.back().empty() ? 0 : 1), "there is no row under the header");
}

} // namespace

void HttpCsvLoader::Load(Fields& fields) {
    fields.Optional("dbManager", dbManager);
    fields.Optional("settings", settings);
}

void HttpCsvLoader::ViewCSV(const std::string& text, const std::string& sourcename) {
    for (const Import& import : IMPORTS)
        if (sourcename == import.table) {
            dbManager->Transaction([&] { InsertLines(*dbManager, import, text); });
            (this->*import.done).Raise();
        }
}

RoutineHandle HttpCsvLoader::CSVLoadStart(const std::string& sheetName) {
    if (!settings)
        settings = GameManager::instance->settings;
    lastLoadSheet = sheetName;
    return StartRoutine(SheetService::Download(settings->SHEET_ID, sheetName, &CompleteHandler, &HintCompleteHandler));
}

void HttpCsvLoader::CSVTextLoadStart() {
    CSVLoadStart(BaseConstant::SHEET_NAME_TEXT);
}

void HttpCsvLoader::CSVHintLoadStart() {
    CSVLoadStart(BaseConstant::SHEET_NAME_HINT);
}
