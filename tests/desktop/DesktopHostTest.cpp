/*
 * Checks how the desktop host shows messages, ends a failed run, filters links and picks the data
 * folder. Its messages are objects in the running world, so the tests step a test application and
 * tap them as a player would, then ask the host whether to quit.
 */
#include "desktop/DesktopHost.h"

#include "engine/text/Label.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>

namespace desktop {
namespace {

TEST(DesktopHost, AMessageStaysInFrontAcrossScenesUntilItIsClosed) {
    support::TestApplication app;
    DesktopHost host(app.host.info);
    host.ShowMessage("お知らせ", "本文");
    app.Step();
    app.Load("objects: {UI: {Canvas: {}, Button: {}}}");
    EXPECT_EQ(app.Get<engine::Label>("Text").text, "本文");
    // The tap fails because the message covers the button; the same tap after closing it goes
    // through, which shows that nothing else was in the way.
    EXPECT_THROW(app.Tap("UI"), std::runtime_error);
    app.Tap("MessageClose");
    EXPECT_NO_THROW(app.Tap("UI"));
    EXPECT_FALSE(host.IsQuitRequested());
}

TEST(DesktopHost, AFailureEndsTheRunOnlyOnceItsMessageIsClosed) {
    support::TestApplication app;
    DesktopHost host(app.host.info);
    host.Fail("お知らせ", "本文");
    app.Wait(1);
    EXPECT_FALSE(host.IsQuitRequested());
    app.Tap("MessageClose");
    EXPECT_TRUE(host.IsQuitRequested() && host.HasFailed());
}

TEST(DesktopHost, OpensOnlyWebAndMailAddresses) {
    engine::LogCapture log;
    DesktopHost host(engine::HostInfo{});
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "market://details?id=x", ""}) {
        host.OpenUrl(url);
        // One warning for each address also relies on Take emptying the log, or the count would
        // grow from turn to turn.
        EXPECT_EQ(log.Take(engine::LogLevel::Warning).size(), 1U) << url;
    }
}

TEST(Machine, KeepsProgressInTheUsersDataFolder) {
    setenv("HOME", "/home/akari", 1);
    for (const auto& [variable, folder] : {std::pair{"/data", "/data/yorun"},
                                           {"", "/home/akari/.local/share/yorun"},
                                           {"relative", "/home/akari/.local/share/yorun"}}) {
        // An absolute folder is used as it is, while a relative one gives way to .local/share
        // under HOME.
        setenv("XDG_DATA_HOME", variable, 1);
        EXPECT_EQ(UserDataFolder(), folder);
    }
}

} // namespace
} // namespace desktop
