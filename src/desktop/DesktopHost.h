#pragma once

#include "engine/platform/Host.h"

namespace desktop {

/// The Linux desktop as the game's host. It has no share sheet, so what is shared goes to the clipboard.
class DesktopHost final : public engine::Host {
public:
    using Host::Host;

    bool IsInternetReachable() const override;
    /// Only web and mail addresses are opened, by xdg-open and without a shell. If that fails, the player is shown the
    /// address and finds it on the clipboard.
    void OpenUrl(const std::string& url) override;
    void Share(const std::string& text, const std::filesystem::path& picture) override;
    /// Inside the game's window, in the game's own font: the system's plain boxes often lack Japanese.
    void ShowMessage(const std::string& title, const std::string& text) override;
};

} // namespace desktop
