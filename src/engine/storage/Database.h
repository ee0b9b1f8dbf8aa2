#pragma once

#include "engine/core/Component.h"
#include "engine/storage/DatabaseFile.h"

#include <functional>

namespace engine {

/// A record's fields as the columns of its table. A record type names its table and lists them:
///
///     struct Step {
///         static constexpr const char* TABLE = "Step";
///         int id = 0;
///         std::string name;
///         engine::Columns Columns() { return {{"id", &id}, {"name", &name}}; }
///     };
///
/// The column "id" is the primary key.
using Columns = std::vector<std::pair<std::string_view, std::variant<int*, std::string*>>>;

/// A scene's way into an SQLite database of the data folder; scenes that name the same `file` share it. What a frame
/// changed is on disk by its end. A damaged file comes back as its last good copy or, failing that, with no tables.
/// A statement that fails raises DatabaseError.
class Database : public Component {
public:
    std::string file = "progress.db";

    void Load(Fields& fields) override;

    /// Does nothing if the table exists.
    template <class Record>
    void CreateTable() {
        Record record;
        CreateTable(Record::TABLE, record.Columns());
    }
    bool HasTable(const std::string& name);
    /// Whether the table exists with every column of the record, whatever else it holds.
    template <class Record>
    bool HasTableOf() {
        Record record;
        return HasColumns(Record::TABLE, record.Columns());
    }
    /// The columns that the table has, in order; none if there is no such table.
    std::vector<std::string> ColumnsOf(const std::string& table);

    /// Runs a statement with the values bound to its `?` in order.
    void Execute(const std::string& sql, const std::vector<SqlValue>& values = {}) { Run(sql, values); }

    /// One record for each row, filled by column name. Fields that are not selected, or NULL, keep their defaults.
    template <class Record>
    std::vector<Record> Query(const std::string& sql, const std::vector<SqlValue>& values = {}) {
        std::vector<Record> records;
        for (const SqlRow& row : Run(sql, values))
            Fill(records.emplace_back().Columns(), row);
        return records;
    }

    /// Keeps all that `work` does, or none of it if it raises. Transactions nest.
    void Transaction(const std::function<void()>& work);

    /// Writes the database now, without waiting for the end of the frame.
    void Save();
    /// Keeps a copy of the file as it is now, ending in ".damaged", for one whose tables are not what they should be,
    /// and tells the player that what it held is lost.
    void SetAside();

private:
    std::vector<SqlRow> Run(const std::string& sql, const std::vector<SqlValue>& values = {});
    void CreateTable(std::string_view name, const Columns& columns);
    bool HasColumns(const std::string& table, const Columns& columns);
    static void Fill(const Columns& columns, const SqlRow& row);
};

} // namespace engine
