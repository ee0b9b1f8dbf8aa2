/*
 * Puts static functions over a single in-memory model, which PreCheckSaveData creates and loads on
 * first use. Each operation goes through that function, so whichever comes first triggers the
 * load. Setters work on the model and do not call Save; DeleteAll does, and
 * XPlayerPrefsAppListener does so on quitting or on losing the focus while paused.
 */
#include "sdk/Save/XPlayerPrefs.h"

#include "sdk/OVCoreUtils.h"
#include "sdk/Save/XPlayerPrefsAppListener.h"
#include "sdk/Save/XPlayerPrefsSaveModel.h"

namespace com::mirvok::orvanes {

using namespace engine;

namespace {

std::optional<XPlayerPrefsSaveModel> saveModel;
// Dropping the model makes the next run load the file again instead of carrying values over.
const WhenRunEnds FORGET([] { saveModel.reset(); });

std::filesystem::path FilesDirectory() {
    JavaBridge& java = JavaBridge::Get();
    const auto directory = JavaCast<JavaObject>(java.Call(OVCoreUtils::Activity(), "getFilesDir", {}));
    return JavaCast<std::string>(java.Call(directory, "getCanonicalPath", {}));
}

/// The model, loaded if it has not been yet.
XPlayerPrefsSaveModel& PreCheckSaveData() {
    if (!saveModel) {
        // Creating the listener here means that any use of the store also arranges the automatic
        // saves.
        XPlayerPrefsAppListener::Instance();
        // Asked for before the model is created: if Java fails here, saveModel stays empty and the
        // next call tries again.
        const std::filesystem::path directory = FilesDirectory();
        saveModel.emplace().LoadFromData(directory, XPlayerPrefs::SaveFileName);
    }
    return *saveModel;
}

bool TrySet(auto setter, const std::string& key, const auto& value) {
    try {
        // Loading happens inside the try too, so a failure to find the directory also ends as a
        // log line and false.
        std::invoke(setter, PreCheckSaveData(), key, value);
        return true;
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return false;
    }
}

} // namespace

void XPlayerPrefs::Init() {
    PreCheckSaveData();
}

bool XPlayerPrefs::TrySetInt(const std::string& key, int value) {
    return TrySet(&XPlayerPrefsSaveModel::SetInt, key, value);
}

bool XPlayerPrefs::TrySetFloat(const std::string& key, float value) {
    return TrySet(&XPlayerPrefsSaveModel::SetFloat, key, value);
}

bool XPlayerPrefs::TrySetBool(const std::string& key, bool value) {
    return TrySet(&XPlayerPrefsSaveModel::SetBool, key, value);
}

bool XPlayerPrefs::TrySetString(const std::string& key, const std::string& value) {
    return TrySet(&XPlayerPrefsSaveModel::SetString, key, value);
}

bool XPlayerPrefs::TrySetVector2(const std::string& key, Vec2 value) {
    return TrySet(&XPlayerPrefsSaveModel::SetVector2, key, value);
}

bool XPlayerPrefs::TrySetVector3(const std::string& key, Vec3 value) {
    return TrySet(&XPlayerPrefsSaveModel::SetVector3, key, value);
}

// The getters have no catch, so a failure to load reaches the caller rather than giving
// defaultValue.
int XPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return PreCheckSaveData().GetInt(key, defaultValue);
}

float XPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return PreCheckSaveData().GetFloat(key, defaultValue);
}

std::string XPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return PreCheckSaveData().GetString(key, defaultValue);
}

Vec2 XPlayerPrefs::GetVector2(const std::string& key, Vec2 defaultValue) {
    return PreCheckSaveData().GetVector2(key, defaultValue);
}

Vec3 XPlayerPrefs::GetVector3(const std::string& key, Vec3 defaultValue) {
    return PreCheckSaveData().GetVector3(key, defaultValue);
}

bool XPlayerPrefs::HasKey(const std::string& key) {
    return PreCheckSaveData().HasKey(key);
}

void XPlayerPrefs::DeleteKey(const std::string& key) {
    PreCheckSaveData().RemoveKey(key);
}

void XPlayerPrefs::DeleteAll() {
    PreCheckSaveData().DeleteAll();
    Save();
}

void XPlayerPrefs::Save() {
    // Loads first if need be, so that a save at the very start writes what the file held and not a
    // model that was never loaded.
    PreCheckSaveData().Save(FilesDirectory(), SaveFileName, [] { LogInfo("XPlayerPref Data saved."); });
}

std::filesystem::path XPlayerPrefs::GetSavePath() {
    PreCheckSaveData();
    return FilesDirectory() / SaveFileName;
}

} // namespace com::mirvok::orvanes
