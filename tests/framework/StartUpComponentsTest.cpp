/*
 * Runs the start-up library (scene fader, splash, interstitials and the configuration request) in
 * tiny inline scenes on a 180 by 320 screen. Fades are judged by a corner pixel and the fader's
 * own state, ads by counting log lines, and the configuration by what a local HTTP server was
 * asked and which values were kept. The content folder is temporary and holds just the fonts and
 * two scenes to load into.
 */
#include "app/Components.h"
#include "desktop/CurlHttp.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "library/AppInit.h"
#include "library/FadeManagerLib.h"
#include "library/MainController.h"
#include "library/StageManager.h"
#include "library/VideoAds.h"
#include "library/WaitAdview.h"
#include "sdk/GameAdManager.h"
#include "support/TestApplication.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

struct StartUp : testing::Test {
    StartUp() { GameAdManager::Instance().Init(); }

    // Runs while `app` is being initialised, so of the members it may use only `content`.
    headless::Options WithTestScenes() const {
        create_directory_symlink(desktop::ContentFolder() / "fonts", content.Path() / "fonts");
        for (const char* scene : {"Next.yaml", "SampleScene.yaml"})
            engine::WriteFileAtomically(content.Path() / "scenes" / scene, "objects: {UI: {children: {Screen: {}}}}",
                                        engine::Durability::Cached);
        return {.content = content.Path(), .width = 180, .height = 320};
    }

    /// Since the last call.
    auto Interstitials() {
        return std::ranges::count(app.log.Take(engine::LogLevel::Info), "[GameAdManager]Show Interstitial ad");
    }
    static engine::Pixel Corner() { return engine::Renderer::Get().Capture().At(0, 0); }

    // Declared before `app`, so that the folder exists before the application starts and is
    // removed only after it has gone.
    engine::TemporaryFolder content;
    support::TestApplication app{app::Components(), WithTestScenes()};
};

TEST_F(StartUp, TheFaderCoversLoadsAndUncovers) {
    app.Load("objects: {Fader: {FadeManagerLib: {fadeColor: '#ff0000'}}}");
    const engine::Pixel bare = Corner();
    FadeManagerLib& fader = FadeManagerLib::Instance();
    fader.LoadScene("Next", 2);
    app.Wait(1.98);
    EXPECT_EQ(World::Get().SceneName(), "Test");
    EXPECT_GT(Corner().r, 245);
    app.Wait(0.55);
    EXPECT_EQ(fader.NowScene, "Next");
    // The scene changed about 0.5 s ago and the cover is already half gone, so uncovering is
    // quicker than the 2 s of covering.
    EXPECT_NEAR(fader.fadeAlpha, 0.5, 0.03);
    app.Settle();
    EXPECT_EQ(Corner(), bare);

    fader.LoadScene("Missing", 0);
    app.Settle();
    EXPECT_EQ(app.Errors().size(), 1U);
    // A load that fails must still end the fade.
    EXPECT_FALSE(fader.isFading);
}

TEST_F(StartUp, OnlyTheLaterStagesBringAnInterstitial) {
    // The StageManager is used below after its scene has been replaced, so it has to outlive scene
    // loads.
    app.Load("objects: {Stage: {StageManager: {}}}");
    // Each row gives the scene that is left, the stage number and the interstitials expected.
    // Stage 5 brings one from Town, but none is expected from TitleScene.
    for (const auto& [from, stage, shown] :
         {std::tuple{"Town", 4, 0}, {"Town", 5, 1}, {"Town", 9, 0}, {"TitleScene", 5, 0}}) {
        app.Load("objects: {}", from);
        StageManager::Instance().stageno = stage;
        FadeManagerLib::Instance().LoadScene("Next", 0.1F);
        app.Settle();
        EXPECT_EQ(Interstitials(), shown) << from << stage;
        EXPECT_FALSE(FadeManagerLib::Instance().isFading);
    }
}

TEST_F(StartUp, AMiniGameSlidesInUnderWhite) {
    FadeManagerLib& fader = FadeManagerLib::Instance();
    fader.MiniLoadScene("Next", 0.5F);
    app.Wait(0.55);
    EXPECT_GT(Corner().g, 230);
    EXPECT_LT(app.Object("Screen").position.y, -800);
    app.Settle();
    EXPECT_EQ(app.Object("Screen").position, Vec3(0, 0, 10));
    // The white belongs to this one transition; the next ordinary fade must find black again.
    EXPECT_EQ(fader.fadeColor, engine::BLACK);
}

TEST_F(StartUp, TheFaderFadesAnImageAndOffersItsDebugButton) {
    app.Load("objects: {Fader: {FadeManagerLib: {DebugMode: true}}, Logo: {Image: {}}}");
    // Starts at a value that no image has, so the test also fails if the handler is never called.
    float alphaAtEnd = -1;
    FadeManagerLib& fader = FadeManagerLib::Instance();
    fader.CompleteFadeOutHandler.Subscribe(&fader, [&] { alphaAtEnd = app.Get<Image>("Logo").color.a; });
    fader.FadeOutImage(app.Get<Image>("Logo"), 0.5F);
    app.Settle();
    EXPECT_EQ(alphaAtEnd, 0);

    app.Tap(Vec2(70, 65));
    app.Settle();
    EXPECT_EQ(World::Get().SceneName(), "SampleScene");
}

TEST_F(StartUp, TheSplashFadesOnlyFromTheTitle) {
    for (const std::string scene : {"Other", "Title"}) {
        app.Load("objects: {Ads: {AdManager: {}}, UI Root: {children: {AppInitBg: {active: false, Image: {}}}}}",
                 scene);
        app.Wait(1.5);
        EXPECT_NE(World::Get().FindObject("AppInitBg"), nullptr);
        app.Wait(0.2);
        // The splash goes between 1.5 and 1.7 s, and only in the scene named Title. It is inactive
        // throughout, so the lookup has to find inactive objects too.
        EXPECT_EQ(World::Get().FindObject("AppInitBg") == nullptr, scene == "Title");
    }
    EXPECT_TRUE(app.Get<AppInit>("Ads").isComplete);
}

TEST_F(StartUp, AnArmedInterstitialComesOnceAndFocusBringsTheVideoFacade) {
    app.Load("objects: {Waiter: {WaitAdview: {}}, Background: {BgAds: {}}}");
    auto& waiter = app.Get<WaitAdview>("Waiter");
    // The round that shows an ad leaves the waiter inactive, so it comes last.
    for (const bool appOpen : {true, false}) {
        waiter.AdAppOpenMode(appOpen);
        waiter.StartPauseAds();
        app.Wait(1.9);
        EXPECT_EQ(Interstitials(), 0);
        app.Wait(5);
        EXPECT_EQ(Interstitials(), appOpen ? 0 : 1);
        EXPECT_EQ(waiter.Object().IsActive(), appOpen);
    }

    app.Pause();
    EXPECT_EQ(World::Get().FindComponent<VideoAds>(), nullptr);
    app.Resume();
    EXPECT_NE(World::Get().FindComponent<VideoAds>(), nullptr);
}

TEST_F(StartUp, TheConfigurationIsAskedForUntilItIsSound) {
    // Three replies to refuse, then a sound one: an error status, an empty body, and valid JSON
    // whose limit is not a number. The third also sets jisha_webview, which must still be off at
    // the end, so a refused reply may not be applied in part.
    const std::vector<std::pair<int, std::string>> replies{
        {500, "{}"},
        {200, ""},
        {200, R"({"jisha_webview": "1", "pause_limit_secound": "soon"})"},
        {200, R"({"apply": "1", "tenjin": "1", "pause_limit_secound": "1.5", "menu_limit_secound": "30",
                  "menu_limit_count": "4", "pause_limit_count": "2"})"}};
    // Atomic because the server's thread counts while the test reads.
    std::atomic<std::size_t> asked = 0;
    httplib::Server server;
    server.Get("/",
               [&](const auto&, auto& response) { std::tie(response.status, response.body) = replies.at(asked++); });
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread thread([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
    // Keeps curl from sending the loopback request through a proxy set in the environment.
    setenv("no_proxy", "*", 1);
    const desktop::CurlHttp http;

    app.Load("objects: {Config: {AppInit: {url: 'http://127.0.0.1:" + std::to_string(port) + "/'}}}");
    auto& config = app.Get<AppInit>("Config");
    config.StartRoutine(config.Request());
    for (std::size_t round = 1; round <= replies.size(); ++round) {
        // The request takes real time, so the app steps until the reply is in; only then do the 10
        // s to the next request count. After 9.9 s the count still equals the round, and the last
        // 0.1 s lets the next request go out.
        while (app.Application().IsBusy())
            app.Step();
        app.Wait(9.9);
        EXPECT_EQ(asked, round);
        EXPECT_EQ(Preferences::Get().Has("INSTALL"), round == replies.size());
        app.Wait(0.1);
    }
    // Without this the listening thread would not return, and the jthread's destructor would wait
    // for it forever.
    server.stop();

    // The flag is static, so it is put back to false for the tests that follow.
    EXPECT_TRUE(std::exchange(MainController::APPLY_CHECK, false));
    EXPECT_TRUE(config.isTenjin);
    EXPECT_FALSE(config.is_jisha_webview);
    EXPECT_EQ(Preferences::Get().GetFloat("PAUSE_LIMIT_SECOUND"), 1.5F);
    EXPECT_EQ(Preferences::Get().GetInt("MENU_LIMIT_COUNT"), 4);
}

} // namespace
