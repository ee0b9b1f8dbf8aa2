/*
 * Passes statements on to the shared DatabaseFile for `file`, and translates between records and
 * tables through lists that pair a column name with a pointer to a field. The database is looked
 * up by name at each call, so the component holds no connection of its own.
 */
#include "engine/storage/Database.h"

#include "engine/core/Fields.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace engine {

void Database::Load(Fields& fields) {
    fields.Optional("file", file);
}

bool Database::HasTable(const std::string& name) {
    return !Run("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {name}).empty();
}

std::vector<std::string> Database::ColumnsOf(const std::string& table) {
    std::vector<std::string> names;
    for (const SqlRow& column : Run("SELECT name FROM pragma_table_info(?)", {table}))
        names.push_back(column.at("name"));
    return names;
}

bool Database::HasColumns(const std::string& table, const Columns& columns) {
    const std::vector<std::string> present = ColumnsOf(table);
    // Without the test for emptiness, a record that lists no columns would seem to fit a table
    // that does not exist.
    return !present.empty() && std::ranges::all_of(columns, [&](const auto& column) {
        return std::ranges::find(present, column.first) != present.end();
    });
}

void Database::Transaction(const std::function<void()>& work) {
    // SQLite takes the innermost savepoint of a given name, so nested calls can share this one.
    // ROLLBACK TO undoes the work but leaves the savepoint open, hence the RELEASE after it.
    Run("SAVEPOINT work");
    try {
        work();
    } catch (...) {
        Run("ROLLBACK TO work");
        Run("RELEASE work");
        throw;
    }
    Run("RELEASE work");
}

void Database::Save() {
    DatabaseFiles::Get().Open(file).Save();
}

void Database::SetAside() {
    DatabaseFiles::Get().Open(file).SetAside();
}

std::vector<SqlRow> Database::Run(const std::string& sql, const std::vector<SqlValue>& values) {
    return DatabaseFiles::Get().Open(file).Run(sql, values);
}

void Database::CreateTable(std::string_view name, const Columns& columns) {
    std::vector<std::string> definitions;
    // An int `id` and a string `name` give: "id" INTEGER PRIMARY KEY, "name" TEXT.
    for (const auto& [column, field] : columns)
        definitions.push_back(fmt::format("\"{}\" {}{}", column,
                                          std::holds_alternative<int*>(field) ? "INTEGER" : "TEXT",
                                          column == "id" ? " PRIMARY KEY" : ""));
    Run(fmt::format("CREATE TABLE IF NOT EXISTS \"{}\" ({})", name, fmt::join(definitions, ", ")));
}

void Database::Fill(const Columns& columns, const SqlRow& row) {
    for (const auto& [column, field] : columns) {
        const auto cell = row.find(column);
        if (cell == row.end())
            continue;
        const std::string& text = cell->second;
        // Reads the leading digits: "12abc" gives 12. Text that does not start with a number, or
        // is out of range for an int, leaves the field as it was.
        if (int* const* number = std::get_if<int*>(&field))
            std::from_chars(text.data(), text.data() + text.size(), **number);
        else
            *std::get<std::string*>(field) = text;
    }
}

} // namespace engine
