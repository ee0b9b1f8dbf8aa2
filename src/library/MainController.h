#pragma once

#include "library/Singleton.h"
#include "sdk/Links.h"

#include <map>
#include <optional>

/// The app's constants and switches, and the five data assets, which are loaded once in a run.
class MainController : public Singleton<MainController> {
public:
    /// Whether a sheet is downloaded from the spreadsheet service or taken from the packaged data.
    enum class LoadType { Remote, Local };
    using HintLoadType = LoadType;
    using SerifLoadType = LoadType;
    using SetupLoadType = LoadType;

    static inline HintLoadType isHintLoadType = LoadType::Local;
    /// Of the dialogue.
    static inline SerifLoadType isSerifLoadType = LoadType::Local;
    /// Of the tables that a first launch imports.
    static inline SetupLoadType isSetupLoadType = LoadType::Local;

    static constexpr const char* VERSION = "1.1.7";
    static constexpr const char* APPNAME = "yorun";
    static constexpr const char* MAIL_ADDRESS = links::CONTACT_MAIL;
    static constexpr const char* iOS_STORE_URL = links::STORE_IOS;
    static constexpr const char* ANDROID_STORE_URL = links::STORE_ANDROID;
    static constexpr const char* LINE_URL = links::LINE;
    static constexpr const char* TWITTER_URL = links::TWITTER;
    static constexpr const char* INSTAGRAM_URL = links::INSTAGRAM;
    static constexpr const char* TIKTOK_URL = links::TIKTOK;
    static constexpr const char* SNSMESSAGE = "脱出ゲーム\nよるんの花 - \nアプリURL = ";
    /// Hides the menus' link to other games.
    static inline bool APPLY_CHECK = false;

    static constexpr int LOADFILENUM = 5;
    static inline int LOADFILECOUNT = 0;
    /// The texts by key; absent until the load has begun.
    static inline std::optional<std::map<std::string, std::string>> myresources;
    static inline bool assetBundleComplete = false;
    /// An asset is missing, so the load will never be complete. The player has been told.
    static inline bool assetBundleFailed = false;

    /// Starts the load, unless it has been started.
    static void loadResource();
    /// The text of a loaded asset. Raises if it is not there.
    static const std::string& Resource(const std::string& key);
    static std::string AssetName(const std::string& key) { return std::string(APPNAME) + '_' + key + ".csv"; }
    /// Tells the player, and the log, that the game's own data cannot be used, which ends the run.
    static void ReportBrokenData(const std::string& reason);

protected:
    void OnCreate() override { KeepIfInstance(); }
    void OnStart() override { loadResource(); }

private:
    static void OnTextAssetLoaded(std::optional<std::string> text, const std::string& key);
};
