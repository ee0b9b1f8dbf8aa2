/*
 * Keeps the current hint in step with the player's progress. HintLoad gets the sheet, from the
 * packaged data or by download, and CSVHintLoaded checks it before any row is used. From then on
 * CsVHintLoadedMake combines two sources: Init asks the database for the hint number and its
 * unlock flags, and the number picks the row in res. A watched video comes back through Rewardok,
 * which writes the unlock and reads the flags again.
 */
#include "library/HintController.h"

#include "Commons/Scripts/BaseAssets/BaseConstant.h"
#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "engine/core/Fields.h"
#include "library/CSVReader/HttpCsvLoader.h"
#include "library/MainController.h"
#include "library/db/QueryManager.h"
#include "library/db/Records.h"

void HintController::Load(Fields& fields) {
    fields.Required("stagenum", stagenum);
    fields.Required("querymanager", querymanager);
    fields.Optional("httpcsvloader", httpcsvloader);
    fields.Required("HintErrWindow", HintErrWindow);
}

bool HintController::OnMessage(const Message& message) {
    if (message.name != "HintErrWindowClose")
        return false;
    HintErrWindowClose();
    return true;
}

void HintController::OnStart() {
    // The first controller to start is kept; later ones leave the entry alone.
    if (!GameManager::instance->hintController)
        GameManager::instance->hintController = this;
    StartRoutine(HintLoad());
}

Routine HintController::HintLoad() {
    MainController::loadResource();
    // The texts arrive by callback, and Resource raises for one that is not there yet, so the load
    // gets half a second first.
    co_await Seconds(0.5);
    if (MainController::isHintLoadType == MainController::LoadType::Local) {
        CSVHintLoaded(MainController::Resource(BaseConstant::SHEET_NAME_HINT));
    } else {
        // Subscribed before the download starts, so that its result cannot be missed.
        httpcsvloader->HintCompleteHandler.Subscribe(this, [this](auto& text, auto&) { CSVHintLoaded(text); });
        httpcsvloader->CSVHintLoadStart();
    }
}

// Row n is hint number n, and each has its name, hint, step and answer. A table that breaks that is damaged.
void HintController::CSVHintLoaded(const std::string& csvtext) {
    constexpr std::size_t CELLS = 4;
    std::vector<std::size_t> lines;
    res = CSVReader::ParseCSV(csvtext, &lines);
    const std::string file = MainController::AssetName(BaseConstant::SHEET_NAME_HINT);
    std::optional<std::string> fault;
    if (res.empty())
        fault = file + ":1: there are no hints";
    for (std::size_t row = 0; row < res.size() && !fault; ++row)
        if (res[row].size() < CELLS)
            fault = fmt::format("{}:{}: {}", file, lines[row], CSVReader::ShortRow(res[row].size(), CELLS));
    if (fault) {
        // Drops the rows that were good too, so that nothing shows hints from a damaged table.
        res.clear();
        MainController::ReportBrokenData(*fault);
        return;
    }
    CsVHintLoadedMake();
}

void HintController::CsVHintLoadedMake() {
    Init();
    const bool hasRow = hint_no >= 0 && hint_no < std::ssize(res);
    CSVReader::Row row = hasRow ? res[static_cast<std::size_t>(hint_no)] : CSVReader::Row();
    // Pads a missing row with empty cells, so that the four reads below stay in range.
    row.resize(4);
    // The bool serves as the vector's element count: true gives one copy of the cell, false an
    // empty list.
    const auto list = [](const std::string& cell, bool present) { return std::vector<std::string>(present, cell); };
    progresslist = list(row[0], !row[0].empty());
    // Unlike the others this depends on the row, not the text: an empty hint cell still gives a
    // list of one.
    hintlist = list(row[1], hasRow);
    answerlist = list(row[2], !row[2].empty());
    answertxtlist = list(row[3], !row[3].empty());
}

void HintController::Init() {
    // Comes first, as both lookups below use the number.
    hint_no = querymanager->GetNoClearHintno(stagenum);
    isHint = querymanager->GetProgressHint(hint_no);
    isAnswer = querymanager->GetProgressAnswer(hint_no);
}

// With every step solved, the hint is row 0. No step carries that number, so no video could ever unlock it.
bool HintController::isHintsee() {
    Init();
    return isHint == ProgressDataSource::UNLOCKED || hint_no == 0;
}

bool HintController::isAnswersee() {
    Init();
    return isAnswer == ProgressDataSource::UNLOCKED || hint_no == 0;
}

void HintController::Rewardok() {
    // Steps may have been solved since the video was asked for, so the number is refreshed before
    // the unlock is written under it.
    CsVHintLoadedMake();
    if (isHintReward)
        querymanager->UpdProgressHint(hint_no);
    else
        querymanager->UpdProgressAnswer(hint_no);
    Init();
}

void HintController::Rewardng() {
    HintErrWindow->SetActive(true);
}

void HintController::HintErrWindowClose() {
    SoundManager::instance->PlaySE("keyboard1", false);
    HintErrWindow->SetActive(false);
}
