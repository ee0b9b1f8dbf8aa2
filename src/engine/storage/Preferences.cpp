/*
 * Holds typed values in a map and moves them between memory and one JSON object on disk. The
 * constructor hands Parse to the file's Load, Set and Remove alter only the map and raise
 * `changed`, and Save writes the whole map when that flag is up.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/Json.h"

#include <cmath>
#include <limits>

namespace engine {

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    file.Load([this](const std::string& text) { return Parse(text); });
}

template <class T>
T Preferences::Read(std::string_view key, T fallback) const {
    // The held type must match exactly, with no conversion: a key whose file text is 3 holds an
    // int, so GetFloat gives the fallback for it, while 3.0 holds a float.
    const auto found = entries.find(key);
    const T* value = found == entries.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Read(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Read(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Read(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Entry value) {
    const auto [entry, isNew] = entries.try_emplace(std::string(key));
    // A new entry starts as the int 0, so comparing values alone would miss the first setting of a
    // key to 0.
    changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::Remove(std::string_view key) {
    changed |= entries.erase(std::string(key)) > 0;
}

void Preferences::Save() {
    if (!std::exchange(changed, false))
        return;
    auto document = nlohmann::json::object();
    for (const auto& [key, entry] : entries)
        std::visit(
            [&]<class T>(const T& value) {
                if constexpr (std::is_same_v<T, Verbatim>)
                    document[key] = nlohmann::json::parse(value.json);
                else
                    document[key] = value;
            },
            entry);
    // Without the replace handler, a string with invalid UTF-8 would make dump throw.
    file.Store(document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

namespace {

bool FitsInt(const nlohmann::json& value) {
    constexpr auto LEAST = std::numeric_limits<int>::min();
    constexpr auto MOST = std::numeric_limits<int>::max();
    // Unsigned numbers are tested first, because 18446744073709551615 read as a signed 64-bit
    // integer would become -1 and seem to fit.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= MOST;
    return value.is_number_integer() && value.get<std::int64_t>() >= LEAST && value.get<std::int64_t>() <= MOST;
}

bool FitsFloat(const nlohmann::json& value) {
    // 1e300 is finite as a double but not as a float, so Parse keeps it as Verbatim.
    return value.is_number_float() && std::isfinite(static_cast<float>(value.get<double>()));
}

} // namespace

bool Preferences::Parse(const std::string& text) {
    const auto document = ParseJson(text);
    // Refusing before any entry is touched keeps a rejected copy from mixing with the spare that
    // Load offers next.
    if (!document.is_object())
        return false;
    for (const auto& [key, value] : document.items()) {
        if (FitsInt(value))
            entries[key] = value.get<int>();
        else if (FitsFloat(value))
            entries[key] = value.get<float>();
        else if (value.is_string())
            entries[key] = value.get<std::string>();
        else
            entries[key] = Verbatim{value.dump()};
    }
    return true;
}

} // namespace engine
