#pragma once

#include "engine/core/Service.h"
#include "engine/storage/SavedFile.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Small values that outlive the run, by key. A change is on disk by the end of its frame. Reading a key that is
/// missing, or that holds another type, gives the fallback. Values of kinds that the game does not use, such as true,
/// a list or a number too large for an int, are kept as they were.
class Preferences : public Service<Preferences> {
public:
    /// An empty path keeps them in memory only.
    explicit Preferences(std::filesystem::path path);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = "") const;
    bool Has(std::string_view key) const { return entries.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Remove(std::string_view key);

    /// Writes what has changed now, without waiting for the end of the frame.
    void Save();

    /// Whether there are changes that could not be written. The next change tries again.
    bool HasFailed() const { return file.HasFailed(); }
    /// Whether the saved values were there but damaged, with no good copy, so that they are gone.
    bool WasLost() const { return file.WasLost(); }

private:
    /// A value of a kind that the game does not use, as the JSON text that held it.
    struct Verbatim {
        std::string json;
        bool operator==(const Verbatim&) const = default;
    };
    using Entry = std::variant<int, float, std::string, Verbatim>;

    template <class T>
    T Read(std::string_view key, T fallback) const;
    void Set(std::string_view key, Entry value);
    bool Parse(const std::string& text);

    SavedFile file;
    std::map<std::string, Entry, std::less<>> entries;
    bool changed = false;
};

} // namespace engine
