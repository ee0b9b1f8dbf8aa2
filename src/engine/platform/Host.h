#pragma once

#include "engine/core/Service.h"

#include <filesystem>
#include <string>

namespace engine {

enum class Platform { Desktop, Android, Ios };

enum class Language { Japanese, English, ChineseSimplified, ChineseTraditional, Other };

/// The facts about the machine that do not change during a run.
struct HostInfo {
    Platform platform = Platform::Desktop;
    /// The game is being previewed inside a development tool, where the publisher's plug-ins are left alone.
    bool isEditor = false;
    std::string identifier;
    /// Where the player's files are kept. It may not exist yet, and may not be writable.
    std::filesystem::path dataPath;
    /// The baked content, read-only.
    std::filesystem::path contentPath;
    /// The files that ship as they are, such as "icon.png", read-only.
    std::filesystem::path packagePath;
    Language language = Language::Japanese;
    std::string deviceModel;
};

/// The machine that the game runs on, apart from its screen, its sound and its network.
class Host : public Service<Host> {
public:
    explicit Host(HostInfo info) : info(std::move(info)) {}
    virtual ~Host() = default;

    /// Whether some network is connected. Nothing is sent to find out.
    virtual bool IsInternetReachable() const = 0;

    /// Hands a web or mail address to the program that the player uses for it.
    virtual void OpenUrl(const std::string& url) = 0;

    /// Offers a text, and a picture file unless the path is empty, for the player to pass on.
    virtual void Share(const std::string& text, const std::filesystem::path& picture) = 0;

    /// Shows a notice to the player. The game goes on behind it.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;

    /// Shows why the game cannot go on. Once the player has closed that, the application ends as a failure.
    void Fail(const std::string& title, const std::string& text) {
        failed = true;
        ShowMessage(title, text);
    }
    bool HasFailed() const { return failed; }
    /// Fails because the game's own files are damaged, which only installing it again mends. `reason` names the file
    /// and the line. Once the game has failed, a further reason is not shown, as the player can do nothing more.
    void FailForDamagedContent(const std::string& reason) {
        if (!failed)
            Fail("よるんの花", "ゲームのデータを読みこめません。\n入れなおしてください。\n" + reason);
    }

    /// Ends the application in good order once this frame is over.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    HostInfo info;

private:
    bool quitRequested = false;
    bool failed = false;
};

} // namespace engine
