#pragma once

#include "Commons/Scripts/EngineNames.h"

/// The scene's questions to the progress database: which steps are solved, and which hints and answers are unlocked.
class QueryManager : public Component {
public:
    static inline Ref<QueryManager> instance;

    Ref<Database> dbManager;

    void Load(Fields& fields) override;

    /// Sets an object's state and closes its earliest open step, if it has one.
    void UpdObjectData(const std::string& key, const std::string& value);
    /// Empties every object's state and opens every step again. Unlocks stay.
    void UpdObjectDataReset();
    void UpdProgressDataClearReset();

    /// The hint number of the stage's first unsolved step, or 0.
    int GetNoClearHintno(int stageno);
    /// 1 if unlocked; 9 if no step carries the number.
    int GetProgressHint(int hint_no);
    int GetProgressAnswer(int hint_no);
    void UpdProgressHint(int hint_no);
    void UpdProgressAnswer(int hint_no);

protected:
    void OnCreate() override { instance = this; }
};
