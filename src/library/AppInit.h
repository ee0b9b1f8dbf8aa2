#pragma once

#include "Commons/Scripts/EngineNames.h"

/// The start-up configuration as its server sends it. Every value is text, and a switch is on at "1".
struct InitData {
    std::string apply;
    std::string tenjin;
    std::string jisha_webview;
    std::string pause_limit_secound;
    std::string menu_limit_secound;
    std::string menu_limit_count;
    std::string pause_limit_count;
};

/// Holds the start-up configuration. The game does not wait for a server, so it is complete from the start.
class AppInit : public Component {
public:
    std::string url;
    bool isTenjin = false;
    bool is_jisha_webview = false;
    bool isComplete = false;

    void Load(Fields& fields) override;

    /// Asks `url` for the configuration, every ten seconds until it has a sound one.
    Routine Request();

protected:
    void OnCreate() override { isComplete = true; }

private:
    /// Takes all of the configuration, or none of it and answers false.
    bool Apply(const std::string& json);
};
