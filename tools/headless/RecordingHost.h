#pragma once

#include "engine/platform/Host.h"

#include <vector>

namespace headless {

/// A host for runs with nobody watching: it opens nothing, and notes what it was asked to open.
class RecordingHost final : public engine::Host {
public:
    using Host::Host;

    struct Shared {
        std::string text;
        std::filesystem::path picture;
    };
    struct Notice {
        std::string title;
        std::string text;
    };

    bool IsInternetReachable() const override { return internetReachable; }
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    void Share(const std::string& text, const std::filesystem::path& picture) override {
        shares.push_back({text, picture});
    }
    void ShowMessage(const std::string& title, const std::string& text) override { messages.push_back({title, text}); }

    bool internetReachable = true;
    std::vector<std::string> urls;
    std::vector<Shared> shares;
    std::vector<Notice> messages;
};

} // namespace headless
