#pragma once

#include "library/CSVReader/SheetService.h"

/// Downloads the sheets of a public spreadsheet as CSV text. A request that fails raises no event.
class GoogleSheetLoader : public Component {
public:
    static constexpr int MAX_DATA = 100;
    static inline Ref<GoogleSheetLoader> instance;

    std::string sheetID;
    std::string sheetName;
    std::string lastLoadSheet;
    std::vector<std::string> data;

    /// A sheet has arrived; the hint sheet has an event of its own.
    SheetService::SheetEvent CompleteHandler;
    SheetService::SheetEvent HintCompleteHandler;
    /// For a listener that imports what arrives; the loader itself imports nothing.
    Event<> CompleteInsertHandler;
    Event<> ObjectCompleteInsertHandler;
    Event<> ProgressCompleteInsertHandler;

    void Load(Fields& fields) override;

    void SheetLoadStart(const std::string& name);
    void SheetReload() { LoadSheet(lastLoadSheet); }

protected:
    void OnCreate() override { instance = this; }

private:
    void LoadSheet(const std::string& name);
};
