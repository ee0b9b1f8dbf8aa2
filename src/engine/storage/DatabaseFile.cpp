/*
 * Keeps an SQLite database in memory and moves it to and from its file as one block of bytes.
 * Loading offers the bytes to Adopt, which accepts them only if SQLite can begin a write and finds
 * them intact. Statements then run in memory and note whether they may have changed something,
 * which decides whether Save has work to do. DatabaseFiles keeps one such database for each name.
 */
#include "engine/storage/DatabaseFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cstring>
#include <sqlite3.h>
#include <system_error>

namespace engine {
namespace {

int Bind(sqlite3_stmt* statement, int position, const SqlValue& value) {
    // The null destructor tells SQLite that the text stays in place, so it keeps the pointer and
    // makes no copy. The value must therefore outlive the stepping of the statement, as the
    // `values` of Run do.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), nullptr, SQLITE_UTF8);
    return sqlite3_bind_int(statement, position, std::get<int>(value));
}

SqlRow ReadRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is asked for before its length, because asking may convert the cell, and the
        // length must be that of the converted text. Using the length also keeps any zero bytes
        // inside it.
        if (const auto* text = sqlite3_column_text(statement, column))
            row[sqlite3_column_name(statement, column)].assign(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

DatabaseFile::DatabaseFile(std::filesystem::path path)
    : path(path), file(std::move(path)), connection(nullptr, sqlite3_close) {
    // Loading waits for the constructor's body because Adopt needs `connection`, which is
    // initialized after `file`. A refused image may still sit in the connection, so OpenEmpty
    // replaces it.
    if (!file.Load([this](const std::string& bytes) { return Adopt(bytes); }))
        OpenEmpty();
}

void DatabaseFile::OpenEmpty() {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(":memory:", &opened);
    // SQLite can hand back a connection even when opening fails, so it is owned before the result
    // is looked at.
    connection.reset(opened);
    if (result != SQLITE_OK)
        throw DatabaseError(sqlite3_errstr(result));
}

bool DatabaseFile::Adopt(const std::string& bytes) {
    // SQLite takes an empty file for a new database and pads a cut page with zeros; we never write either.
    constexpr std::size_t SMALLEST_PAGE = 512;
    // 1000 bytes leave a rest of 488 and are refused; 8192 are 16 times 512 and go on to the full
    // check.
    if (bytes.empty() || bytes.size() % SMALLEST_PAGE != 0)
        return false;

    OpenEmpty();
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!image)
        throw std::bad_alloc();
    std::memcpy(image, bytes.data(), bytes.size());
    // From here the image belongs to SQLite, which frees it even if this call fails. It has to
    // come from SQLite's own allocator, since SQLite may also resize it as the database grows.
    if (sqlite3_deserialize(connection.get(), "main", image, std::ssize(bytes), std::ssize(bytes),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK)
        return false;
    try {
        // A damaged header can leave a database that reads well and refuses every write.
        Run("BEGIN IMMEDIATE");
        const bool sound = Run("PRAGMA integrity_check(1)") == std::vector<SqlRow>{{{"integrity_check", "ok"}}};
        Run("ROLLBACK");
        // SQLite does not count BEGIN IMMEDIATE as read-only, so Run has set the flag. Left set,
        // it would make a database that was merely loaded look changed.
        changed = false;
        return sound;
    } catch (const DatabaseError&) {
        changed = false;
        return false;
    }
}

std::vector<SqlRow> DatabaseFile::Run(const std::string& sql, const std::vector<SqlValue>& values) {
    const auto require = [&](int result, int expected) {
        if (result != expected)
            throw DatabaseError(sqlite3_errmsg(connection.get()) + (" in: " + sql));
    };

    sqlite3_stmt* prepared = nullptr;
    require(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &prepared, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    // SQLite would treat a placeholder without a value as NULL instead of complaining.
    if (sqlite3_bind_parameter_count(prepared) != std::ssize(values))
        throw DatabaseError(std::to_string(values.size()) + " values do not fit the placeholders in: " + sql);
    int position = 0;
    for (const SqlValue& value : values)
        require(Bind(prepared, ++position, value), SQLITE_OK);

    // Noted before the first step, so a statement that fails halfway counts too, as does an UPDATE
    // that matches no row.
    changed |= !sqlite3_stmt_readonly(prepared);
    std::vector<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(ReadRow(prepared));
    require(result, SQLITE_DONE);
    return rows;
}

std::optional<std::string> DatabaseFile::Image() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<void, void (*)(void*)> image(sqlite3_serialize(connection.get(), "main", &size, 0),
                                                       sqlite3_free);
    if (!image)
        return std::nullopt;
    return std::string(static_cast<const char*>(image.get()), static_cast<std::size_t>(size));
}

void DatabaseFile::Save() {
    // Autocommit is off while a transaction or savepoint is open. `changed` then stays set, so a
    // call after its end still writes.
    if (!changed || !sqlite3_get_autocommit(connection.get()))
        return;
    if (const auto image = Image())
        file.Store(*image);
    changed = false;
}

void DatabaseFile::SetAside() {
    // Set first, so WasLost answers true whether or not a copy can be written. A database without
    // a path gets no copy.
    setAside = true;
    LogNotice(path.string() + " does not hold what the game needs, and has been set aside");
    if (const auto image = Image(); image && !path.empty() && !file.IsUnreadable()) {
        try {
            WriteFileAtomically(path.string() + ".damaged", *image, Durability::Cached);
        } catch (const std::system_error&) {
            // The copy is a courtesy; a folder that cannot be written is reported when the rebuilt one is saved.
        }
    }
}

DatabaseFile& DatabaseFiles::Open(const std::string& name) {
    // An empty folder is passed on as an empty path, not joined with the name, which would give a
    // path in the working directory. The database is built only for a new name, and the reference
    // stays valid as others are added.
    return files.try_emplace(name, folder.empty() ? folder : folder / name).first->second;
}

void DatabaseFiles::Save() {
    for (auto& [name, file] : files)
        file.Save();
}

bool DatabaseFiles::HasFailed() const {
    return std::ranges::any_of(files, [](const auto& entry) { return entry.second.HasFailed(); });
}

bool DatabaseFiles::WasLost() const {
    return std::ranges::any_of(files, [](const auto& entry) { return entry.second.WasLost(); });
}

} // namespace engine
