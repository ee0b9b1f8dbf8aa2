#pragma once

#include "library/CSVReader/SheetService.h"

class GameSettings;

/// Imports CSV text into the progress database, and downloads sheets where a load switch says so.
class HttpCsvLoader : public Component {
public:
    static inline Ref<HttpCsvLoader> instance;

    Ref<Database> dbManager;
    /// Taken from the scene controller if the scene leaves it out.
    Ref<GameSettings> settings;
    std::string lastLoadSheet;

    /// A sheet has been downloaded; the hint sheet has an event of its own.
    SheetService::SheetEvent CompleteHandler;
    SheetService::SheetEvent HintCompleteHandler;
    /// The save flags, the objects or the progress steps have been imported.
    Event<> CompleteInsertHandler;
    Event<> ObjectCompleteInsertHandler;
    Event<> ProgressCompleteInsertHandler;

    void Load(Fields& fields) override;

    /// Inserts every line but the first into the table `sourcename`. Fields cannot hold commas. A short line raises,
    /// naming file and line, and nothing is inserted.
    void ViewCSV(const std::string& text, const std::string& sourcename);

    /// The handle ends when the sheet has arrived or failed.
    RoutineHandle CSVLoadStart(const std::string& sheetName);
    void CSVTextLoadStart();
    void CSVHintLoadStart();

protected:
    void OnCreate() override { instance = this; }
};
