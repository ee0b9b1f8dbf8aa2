#pragma once

#include "Commons/Scripts/EngineNames.h"

#include <map>

class HttpCsvLoader;
class MainController;

/// The first scene's controller. It opens the title, and before that sets the progress database up if this is the first
/// launch or the database has been lost.
class BootController : public Component {
public:
    Ref<Database> dbManager;
    Ref<HttpCsvLoader> httpcsvloader;

    void Load(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine DbSetup();
    /// Gets one sheet into `sheets`, if it can be had.
    Routine CSVLoad(std::string sheetname);
    void CSVLoaded(const std::string& csvtext, const std::string& sheetName);
    /// Builds all three tables anew, keeping the unlocks that the old ones hold.
    void Import();
    static void GameStart();

    /// "YES" on a first launch, else "NO".
    std::string isSyokaikidouString;
    std::map<std::string, std::string> sheets;
};
