#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <string>

namespace com::mirvok::orvanes {

/// The SDK's own store of values by key, apart from the preferences that the game uses. It is loaded by whichever
/// operation comes first; that raises if the Java side cannot name the files directory. Keys ignore case, and each
/// type of value has keys of its own.
class XPlayerPrefs {
public:
    static constexpr const char* SaveFileName = "xplayerprefs.sav";

    static void Init();

    /// These log a failure and answer false.
    static bool TrySetInt(const std::string& key, int value);
    static bool TrySetFloat(const std::string& key, float value);
    static bool TrySetBool(const std::string& key, bool value);
    static bool TrySetString(const std::string& key, const std::string& value);
    static bool TrySetVector2(const std::string& key, engine::Vec2 value);
    static bool TrySetVector3(const std::string& key, engine::Vec3 value);

    static void SetInt(const std::string& key, int value) { TrySetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { TrySetFloat(key, value); }
    static void SetBool(const std::string& key, bool value) { TrySetBool(key, value); }
    static void SetString(const std::string& key, const std::string& value) { TrySetString(key, value); }
    static void SetVector2(const std::string& key, engine::Vec2 value) { TrySetVector2(key, value); }
    static void SetVector3(const std::string& key, engine::Vec3 value) { TrySetVector3(key, value); }

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static engine::Vec2 GetVector2(const std::string& key, engine::Vec2 defaultValue = {});
    static engine::Vec3 GetVector3(const std::string& key, engine::Vec3 defaultValue = {});

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Saves at once.
    static void DeleteAll();

    /// Also happens by itself, on quitting and on going to the background.
    static void Save();
    static std::filesystem::path GetSavePath();
};

} // namespace com::mirvok::orvanes
