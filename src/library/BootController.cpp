/*
 * Decides at launch whether the database can be used as it is, and opens the title once it can.
 * OnStart goes straight to GameStart if the flag and the table layouts agree; otherwise DbSetup
 * collects the sheets and Import rebuilds the tables from them. The sheets map links the two
 * steps: a sheet that never arrived has no entry there, and Import throws on it.
 */
#include "library/BootController.h"

#include "Commons/Scripts/BaseAssets/BaseConstant.h"
#include "engine/core/Fields.h"
#include "engine/storage/Preferences.h"
#include "library/CSVReader/HttpCsvLoader.h"
#include "library/MainController.h"
#include "library/db/Records.h"

#include <fmt/ranges.h>

namespace {

struct Table {
    const char* name;
    const char* sheet;
};

constexpr Table TABLES[] = {{SaveDataSource::TABLE, "SAVEDATA"},
                            {ObjectDataSource::TABLE, "OBJECTDATA"},
                            {ProgressDataSource::TABLE, "PROGRESS"}};

} // namespace

void BootController::Load(Fields& fields) {
    fields.Required("dbManager", dbManager);
    fields.Required("httpcsvloader", httpcsvloader);
}

void BootController::OnCreate() {
    // The stored flag says that the tables were created, and this string says the opposite: "YES"
    // stored gives "NO" here, and a missing flag gives "YES".
    isSyokaikidouString = Preferences::Get().GetString("CREATETABLE", "NO") == "YES" ? "NO" : "YES";
    MainController::Instance();
}

void BootController::OnStart() {
    const bool sound = dbManager->HasTableOf<SaveDataSource>() && dbManager->HasTableOf<ObjectDataSource>() &&
                       dbManager->HasTableOf<ProgressDataSource>();
    if (isSyokaikidouString == "NO" && sound)
        return GameStart();
    // Tables of another layout, as another program or version might leave, make a damaged database: every stage
    // would fail on them. The import builds them anew.
    if (!sound && std::ranges::any_of(TABLES, [&](const Table& table) { return dbManager->HasTable(table.name); }))
        dbManager->SetAside();
    StartRoutine(DbSetup());
}

Routine BootController::DbSetup() {
    while (!MainController::assetBundleComplete) {
        // Without the asset bundle the setup ends here, and the title is not opened.
        if (MainController::assetBundleFailed)
            co_return;
        co_await NextFrame();
    }
    for (const Table& table : TABLES)
        co_await CSVLoad(table.sheet);

    try {
        // Dropping, rebuilding and restoring belong to one transaction, so an exception halfway
        // doesn't leave a partly filled set of tables. The early return also keeps the flag unset,
        // and the next launch tries again.
        dbManager->Transaction([this] { Import(); });
    } catch (const std::exception& error) {
        MainController::ReportBrokenData(error.what());
        co_return;
    }
    // The flag follows the tables to the disk, so a launch that is cut short is simply a first launch again.
    dbManager->Save();
    Preferences::Get().SetString("CREATETABLE", "YES");
    Preferences::Get().SetString("MUTESETTING", "OFF");
    Preferences::Get().Save();
    GameStart();
}

Routine BootController::CSVLoad(std::string sheetname) {
    if (MainController::isSetupLoadType == MainController::LoadType::Local) {
        sheets[sheetname] = MainController::Resource(sheetname);
        co_return;
    }
    httpcsvloader->CompleteHandler.Subscribe(this, &BootController::CSVLoaded);
    const RoutineHandle download = httpcsvloader->CSVLoadStart(sheetname);
    co_await download;
    // Each call subscribes anew, so the handler has to go before the next sheet is requested, or
    // it would be registered twice.
    httpcsvloader->CompleteHandler.Unsubscribe(this, &BootController::CSVLoaded);
}

void BootController::CSVLoaded(const std::string& csvtext, const std::string& sheetName) {
    sheets[sheetName] = csvtext;
}

void BootController::Import() {
    // The unlocks that the old table holds are kept, as far as its columns tell them.
    const std::vector<std::string> columns = dbManager->ColumnsOf(ProgressDataSource::TABLE);
    const auto has = [&](std::string_view column) { return std::ranges::find(columns, column) != columns.end(); };
    std::vector<std::string> unlocks;
    for (const char* column : {"is_hint", "is_answer"})
        if (has(column))
            unlocks.emplace_back(column);
    std::vector<ProgressDataSource> earned;
    // With both columns present the query reads "SELECT hint_no, is_hint, is_answer FROM
    // ProgressDataSource WHERE is_hint = 1 OR is_answer = 1". With one, the lists shrink to that
    // column; with none, there is nothing to keep. It has to run before the tables are dropped
    // below.
    if (has("hint_no") && !unlocks.empty())
        earned =
            dbManager->Query<ProgressDataSource>(fmt::format("SELECT hint_no, {} FROM ProgressDataSource WHERE {} = 1",
                                                             fmt::join(unlocks, ", "), fmt::join(unlocks, " = 1 OR ")));

    for (const Table& table : TABLES)
        dbManager->Execute(fmt::format("DROP TABLE IF EXISTS {}", table.name));
    dbManager->CreateTable<SaveDataSource>();
    dbManager->CreateTable<ObjectDataSource>();
    dbManager->CreateTable<ProgressDataSource>();
    for (const Table& table : TABLES) {
        if (!sheets.contains(table.sheet))
            throw std::runtime_error(fmt::format("the sheet {} could not be downloaded", table.sheet));
        httpcsvloader->ViewCSV(sheets.at(table.sheet), table.name);
    }

    // The fresh rows come from the sheet, so the unlocks are written over them last. A hint_no
    // that the new sheet lacks matches no row, and its unlock lapses.
    for (const ProgressDataSource& step : earned) {
        if (step.is_hint == ProgressDataSource::UNLOCKED)
            dbManager->Execute("UPDATE ProgressDataSource SET is_hint = 1 WHERE hint_no = ?", {step.hint_no});
        if (step.is_answer == ProgressDataSource::UNLOCKED)
            dbManager->Execute("UPDATE ProgressDataSource SET is_answer = 1 WHERE hint_no = ?", {step.hint_no});
    }
}

void BootController::GameStart() {
    Preferences::Get().SetInt(BaseConstant::GAME_STAGE_NUM, -1);
    World::Get().LoadScene("Title");
}
