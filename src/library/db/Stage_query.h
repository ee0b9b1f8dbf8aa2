#pragma once

#include "Commons/Scripts/EngineNames.h"

class HttpCsvLoader;
class QueryManager;

/// Puts the progress database into the state in which a stage begins: the steps of earlier stages done, all others
/// open. Without it a replayed stage would give the hints of the last attempt.
class Stage_query : public Component {
public:
    /// Needed only if the progress sheet is downloaded.
    Ref<HttpCsvLoader> httpcsvloader;
    Ref<QueryManager> queryManager;
    int stagenum = 0;

    void Load(Fields& fields) override;

protected:
    void OnStart() override { StartRoutine(init_stagequery()); }

private:
    Routine init_stagequery();
    void SheetLoaded(const std::string& csvtext, const std::string& sheetName);
    void Replay(const std::string& csvtext);
};
