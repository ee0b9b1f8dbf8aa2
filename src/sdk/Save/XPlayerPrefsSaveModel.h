#pragma once

#include "sdk/Save/SavePools.h"

#include <filesystem>
#include <functional>

namespace com::mirvok::orvanes {

/// The SDK's saved values in memory, and their way to and from a checksummed file. A copy of that file is kept in the
/// engine's preferences, and takes its place when it is damaged. Keys ignore case.
class XPlayerPrefsSaveModel : public SavePools {
public:
    /// The backup's preference is named after the file, with this ending.
    static constexpr const char* BK_SUFFIX = "_bkdata";

    void SetInt(const std::string& key, int value) { Set(intPool, key, value); }
    void SetFloat(const std::string& key, float value) { Set(floatPool, key, value); }
    void SetBool(const std::string& key, bool value) { Set(boolPool, key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(strPool, key, value); }
    void SetVector2(const std::string& key, engine::Vec2 value) { Set(vector2Pool, key, value); }
    void SetVector3(const std::string& key, engine::Vec3 value) { Set(vector3Pool, key, value); }

    int GetInt(std::string_view key, int fallback) const { return Get(intPool, key, fallback); }
    float GetFloat(std::string_view key, float fallback) const { return Get(floatPool, key, fallback); }
    bool GetBool(std::string_view key, bool fallback) const { return Get(boolPool, key, fallback); }
    std::string GetString(std::string_view key, const std::string& fallback) const {
        return Get(strPool, key, fallback);
    }
    engine::Vec2 GetVector2(std::string_view key, engine::Vec2 fallback) const {
        return Get(vector2Pool, key, fallback);
    }
    engine::Vec3 GetVector3(std::string_view key, engine::Vec3 fallback) const {
        return Get(vector3Pool, key, fallback);
    }

    bool HasKey(std::string_view key) const;
    void RemoveKey(const std::string& key);
    void DeleteAll();

    /// Despite its name: whether a load has met a damaged file.
    bool IsLoaded() const { return isLoaded; }

    /// Without a file there is nothing to load, and the backup is left alone. A file that is there but cannot be read,
    /// such as a folder, a pipe or one of another owner, is noted for the player and never written; the backup stands
    /// in for it. One far larger than any that the store writes is damaged, and is not read.
    void LoadFromData(const std::filesystem::path& path, const std::string& fileName);
    /// Does nothing unless something was set since the last save. `onComplete` runs once the file holds the values; a
    /// failure is logged instead, and the next save tries again. A disk that refuses the file is a notice, not an
    /// error.
    void Save(const std::filesystem::path& path, const std::string& fileName, const std::function<void()>& onComplete);

private:
    /// Raises, and stores nothing, for a key or a text that is not UTF-8, which no save could hold.
    template <class T>
    void Set(SavePool<SaveRecord<T>>& pool, const std::string& key, const T& value) {
        RequireUtf8(key);
        if constexpr (std::is_same_v<T, std::string>)
            RequireUtf8(value);
        isChanged = true;
        pool.try_emplace(key, SaveRecord<T>{key}).first->second.Value = value;
    }

    template <class T>
    static T Get(const SavePool<SaveRecord<T>>& pool, std::string_view key, const T& fallback) {
        const auto found = pool.find(key);
        return found == pool.end() ? fallback : found->second.Value;
    }

    static void RequireUtf8(std::string_view text);

    /// Takes over the pools of a sound container. Otherwise it answers false or raises, and changes nothing.
    bool TakeOver(std::string_view container);
    void LoadFromBackup(const std::string& fileName);

    bool isLoaded = false;
    bool isChanged = false;
    /// The file is there but cannot be read, so only the backup is written.
    bool isUnusable = false;
    /// Of the payload that was last written.
    std::int32_t lastCrc = -255;
};

} // namespace com::mirvok::orvanes
