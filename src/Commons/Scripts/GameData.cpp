/*
 * Fills a table of dialogues from CSV text and serves them by id. Init chooses between the
 * packaged resource and the remote sheet; both routes pass through ConvertCsvToRaw and then
 * ConvertText, and differ in how many header lines they skip. A packaged table replaces the old
 * content, whereas a remote one is merged into it.
 */
#include "Commons/Scripts/GameData.h"

#include "Commons/Scripts/BaseAssets/BaseConstant.h"
#include "Commons/Scripts/Utility/Strings.h"
#include "library/CSVReader/HttpCsvLoader.h"
#include "library/MainController.h"

namespace {

// The order is that of the cells in a row, and COLUMNS, coming last, equals their number, 8.
enum Column { ID, CHARACTER, SITUATION, POSITION, PLACE, TAP_EVENT, TEXT_LOG, TEXT, COLUMNS };

} // namespace

void GameData::OnCreate() {
    instance = this;
    MainController::loadResource();
}

void GameData::Init() {
    if (MainController::isSerifLoadType == MainController::LoadType::Remote)
        LoadTextDataForSheet();
    else
        StartRoutine(LoadTextData());
}

Routine GameData::LoadTextData() {
    // Emptied before the wait, so GetTextData raises for any id until the parse is done.
    textData.clear();
    co_await Seconds(0.5);
    try {
        // Assigned only once the whole text has parsed, so a faulty row leaves the table empty
        // rather than half filled.
        textData =
            ConvertText(ConvertCsvToRaw(MainController::Resource(BaseConstant::SHEET_NAME_TEXT)), PACKAGED_HEADER);
    } catch (const std::exception& error) {
        MainController::ReportBrokenData(error.what());
    }
}

void GameData::LoadTextDataForSheet() {
    // Subscribed before the load starts, so that its completion cannot be missed.
    HttpCsvLoader::instance->CompleteHandler.Subscribe(this, &GameData::SheetLoaded);
    HttpCsvLoader::instance->CSVTextLoadStart();
}

void GameData::SheetLoaded(const std::string& csvText, const std::string& sheetName) {
    if (sheetName != BaseConstant::SHEET_NAME_TEXT)
        return;
    Table arrived = ConvertText(ConvertCsvToRaw(csvText), SHEET_HEADER);
    // merge moves over the dialogues with new ids and leaves the duplicates behind in arrived. The
    // new ones therefore stay in the table even when the next lines raise.
    textData.merge(arrived);
    if (!arrived.empty())
        throw std::invalid_argument("the table already holds the dialogue " + arrived.begin()->first);
}

const TextData& GameData::GetTextData(const std::string& textID) const {
    const auto found = textData.find(textID);
    if (found == textData.end())
        throw std::out_of_range("there is no dialogue " + textID);
    return found->second;
}

std::string GameData::ConvertCsvToRaw(const std::string& csvText) {
    std::string raw = csvText;
    std::ranges::replace(raw, ',', '\t');
    std::erase(raw, '"');
    return raw;
}

GameData::Table GameData::ConvertText(const std::string& rawText, int startNum) {
    Table table;
    // Points into the table across rows, which is sound because inserting into a std::map does not
    // move its elements.
    TextData* dialogue = nullptr;
    const std::vector<std::string> lines = Split(ReplaceAll(rawText, "\r\n", "\n"), "\n");
    // startNum is a zero-based index: 39 makes the fortieth line the first one read. Messages add
    // 1 to give the usual line number.
    for (auto i = static_cast<std::size_t>(startNum); i < lines.size(); ++i) {
        const auto require = [i](bool holds, const char* complaint) {
            if (!holds)
                throw std::invalid_argument(fmt::format(
                    "{}:{}: {}", MainController::AssetName(BaseConstant::SHEET_NAME_TEXT), i + 1, complaint));
        };
        // Rows of nothing but empty cells are skipped and do not end the current dialogue.
        if (lines[i].find_first_not_of('\t') == std::string::npos)
            continue;
        const std::vector<std::string> cells = Split(lines[i], "\t");
        require(cells.size() >= COLUMNS, "a row needs eight cells");
        // An empty id continues the dialogue above: rows with the ids A, none, B give A two
        // entries and B one. Repeating A in the second row would raise instead.
        if (!cells[ID].empty()) {
            require(!table.contains(cells[ID]), "an earlier dialogue has this id");
            dialogue = &table[cells[ID]];
            dialogue->id = cells[ID];
        }
        require(dialogue != nullptr, "the first row needs an id");
        const std::optional<bool> textLog = ParseBool(cells[TEXT_LOG]);
        require(textLog.has_value(), "the seventh cell must be True or False");
        // The text goes before the tap event here, the reverse of the column order. The first
        // value is the zero-based line index, one less than the number in error messages.
        dialogue->textParams.push_back({std::to_string(i), cells[CHARACTER], cells[SITUATION], cells[POSITION],
                                        cells[PLACE], cells[TEXT], cells[TAP_EVENT], *textLog});
    }
    return table;
}
