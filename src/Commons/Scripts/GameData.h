#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "Commons/Scripts/TextAssets/TextData.h"

#include <map>

/// The scene's dialogue table. It is empty for the first half second after Init.
class GameData : public Component {
public:
    using Table = std::map<std::string, TextData>;

    /// The lines before the first row, in the packaged table and in the spreadsheet's export.
    static constexpr int PACKAGED_HEADER = 39;
    static constexpr int SHEET_HEADER = 20;

    static inline Ref<GameData> instance;

    Table textData;

    void Init();
    /// The two ways to fill the table: from the package, half a second on, or from the spreadsheet, when it comes.
    Routine LoadTextData();
    void LoadTextDataForSheet();
    /// Adds the dialogues of the spreadsheet's text sheet. One that the table holds already raises.
    void SheetLoaded(const std::string& csvText, const std::string& sheetName);
    /// Raises if there is no such dialogue.
    const TextData& GetTextData(const std::string& textID) const;

    /// Turns commas into tabs and drops double quotes: a cell can hold neither.
    static std::string ConvertCsvToRaw(const std::string& csvText);
    /// Parses the lines from index `startNum` on. A faulty row raises, naming its line.
    static Table ConvertText(const std::string& rawText, int startNum);

protected:
    void OnCreate() override;
};
