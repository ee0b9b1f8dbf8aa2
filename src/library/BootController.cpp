#include "library/BootController.h"

#include "Commons/Scripts/BaseAssets/BaseConstant.h"
#include "engine/core/Fields.h"
#include "engine/storage/Preferences.h"
#include "library/CSVReader/HttpCsvLoader.h"
#include "library/MainController.h"
#include "library/db/Records.h"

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
    isSyokaikidouString = Preferences::Get().GetString("CREATETABLE", "NO") == "YES" ? "NO" : "YES";
    MainController::Instance();
}

void BootController::OnStart() {
    const bool hasTables =
        std::ranges::all_of(TABLES, [&](const Table& table) { return dbManager->HasTable(table.name); });
    if (isSyokaikidouString == "NO" && hasTables)
        GameStart();
    else
        StartRoutine(DbSetup());
}

Routine BootController::DbSetup() {
    while (!MainController::assetBundleComplete) {
        if (MainController::assetBundleFailed)
            co_return;
        co_await NextFrame();
    }
    for (const Table& table : TABLES)
        co_await CSVLoad(table.sheet);

    try {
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
    httpcsvloader->CompleteHandler.Unsubscribe(this, &BootController::CSVLoaded);
}

void BootController::CSVLoaded(const std::string& csvtext, const std::string& sheetName) {
    sheets[sheetName] = csvtext;
}

void BootController::Import() {
    std::vector<ProgressDataSource> earned;
    if (dbManager->HasTable(ProgressDataSource::TABLE))
        earned = dbManager->Query<ProgressDataSource>(
            "SELECT hint_no, is_hint, is_answer FROM ProgressDataSource WHERE is_hint = 1 OR is_answer = 1");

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

    for (const ProgressDataSource& step : earned)
        dbManager->Execute("UPDATE ProgressDataSource SET is_hint = ?, is_answer = ? WHERE hint_no = ?",
                           {step.is_hint, step.is_answer, step.hint_no});
}

void BootController::GameStart() {
    Preferences::Get().SetInt(BaseConstant::GAME_STAGE_NUM, -1);
    World::Get().LoadScene("Title");
}
