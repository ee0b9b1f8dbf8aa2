/*
 * Runs the SQL behind stage progress and hints, over two tables linked by ObjectDataSource.name
 * and ProgressDataSource.object_name. UpdObjectData writes to both, and GetNoClearHintno compares
 * them to find the next hint. The number it returns is the hint_no that the hint and answer
 * methods take.
 */
#include "library/db/QueryManager.h"

#include "engine/core/Fields.h"
#include "library/db/Records.h"

using Step = ProgressDataSource;

void QueryManager::Load(Fields& fields) {
    fields.Required("dbManager", dbManager);
}

void QueryManager::UpdObjectData(const std::string& key, const std::string& value) {
    dbManager->Execute("UPDATE ObjectDataSource SET stat = ? WHERE name = ?", {value, key});
    // Ordered by id, so front() is the earliest open step. One call closes one step at most: if
    // steps 4 and 7 are open for the key, 4 becomes DONE and 7 waits for the next call.
    const auto open = dbManager->Query<Step>(
        "SELECT id FROM ProgressDataSource WHERE object_name = ? AND isclear = ? ORDER BY id", {key, Step::OPEN});
    if (!open.empty())
        dbManager->Execute("UPDATE ProgressDataSource SET isclear = ? WHERE object_name = ? AND id = ?",
                           {Step::DONE, key, open.front().id});
}

void QueryManager::UpdObjectDataReset() {
    dbManager->Execute("UPDATE ObjectDataSource SET stat = ?", {std::string()});
    UpdProgressDataClearReset();
}

void QueryManager::UpdProgressDataClearReset() {
    dbManager->Execute("UPDATE ProgressDataSource SET isclear = ?", {Step::OPEN});
}

int QueryManager::GetNoClearHintno(int stageno) {
    // A step counts while it is open and its object's state differs from clear_stat. The 9 is
    // Step::OPEN written out, so the two must change together. The conditions on
    // ProgressDataSource also drop objects without steps, which the left join alone would keep.
    const auto steps = dbManager->Query<Step>(
        "SELECT ProgressDataSource.id,ProgressDataSource.object_name,ProgressDataSource.clear_stat,"
        "ProgressDataSource.hint_no FROM ObjectDataSource "
        "LEFT JOIN ProgressDataSource ON ObjectDataSource.name = ProgressDataSource.object_name "
        "where ProgressDataSource.clear_stat != ObjectDataSource.stat AND ProgressDataSource.isclear == 9 "
        "AND ProgressDataSource.stage_no = ? order by ProgressDataSource.id asc limit 1",
        {stageno});
    return steps.empty() ? 0 : steps.front().hint_no;
}

int QueryManager::GetProgressHint(int hint_no) {
    const auto steps = dbManager->Query<Step>("SELECT is_hint FROM ProgressDataSource where hint_no = ?", {hint_no});
    return steps.empty() ? Step::NO_ROW : steps.front().is_hint;
}

int QueryManager::GetProgressAnswer(int hint_no) {
    const auto steps = dbManager->Query<Step>("SELECT is_answer FROM ProgressDataSource where hint_no = ?", {hint_no});
    return steps.empty() ? Step::NO_ROW : steps.front().is_answer;
}

void QueryManager::UpdProgressHint(int hint_no) {
    dbManager->Execute("UPDATE ProgressDataSource SET is_hint = 1 WHERE hint_no = ?", {hint_no});
}

void QueryManager::UpdProgressAnswer(int hint_no) {
    dbManager->Execute("UPDATE ProgressDataSource SET is_answer = 1 WHERE hint_no = ?", {hint_no});
}
