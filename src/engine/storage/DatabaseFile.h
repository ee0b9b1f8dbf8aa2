#pragma once

#include "engine/core/Service.h"
#include "engine/storage/SavedFile.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

/// A statement that SQLite turned down, with its reason and its text.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value bound to a placeholder.
using SqlValue = std::variant<int, std::string>;

/// One row of a result: each column that is not NULL, by name, as text.
using SqlRow = std::map<std::string, std::string, std::less<>>;

/// An SQLite database small enough to be worked on in memory and saved whole. Statements never wait for the disk, all
/// that a frame changed is saved together or not at all, and a full or read-only disk cannot make a statement fail.
class DatabaseFile {
public:
    /// A file that is missing, or damaged with no good spare copy, gives a database with no tables.
    explicit DatabaseFile(std::filesystem::path path);

    /// Runs one statement with the values bound to its `?` in order. Throws DatabaseError.
    std::vector<SqlRow> Run(const std::string& sql, const std::vector<SqlValue>& values = {});

    /// Writes the database if it has changed and no transaction is open.
    void Save();
    /// Keeps a copy of the database as it is now beside the file, ending in ".damaged", and counts what it held as
    /// lost: for a file that reads well but does not hold what its users need.
    void SetAside();
    bool HasFailed() const { return file.HasFailed(); }
    bool WasLost() const { return file.WasLost() || setAside; }

private:
    void OpenEmpty();
    bool Adopt(const std::string& bytes);

    /// The database as it would be saved, or nothing if SQLite cannot make it.
    std::optional<std::string> Image();

    std::filesystem::path path;
    SavedFile file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    bool changed = false;
    bool setAside = false;
};

/// The databases of the data folder. Each is opened on first use and stays open from scene to scene. With no folder
/// they are kept in memory only.
class DatabaseFiles : public Service<DatabaseFiles> {
public:
    explicit DatabaseFiles(std::filesystem::path folder) : folder(std::move(folder)) {}

    DatabaseFile& Open(const std::string& name);
    void Save();
    bool HasFailed() const;
    /// Whether one of them was there but damaged, with no good copy.
    bool WasLost() const;

private:
    std::filesystem::path folder;
    std::map<std::string, DatabaseFile> files;
};

} // namespace engine
