// Everything that the framework can fetch from the web, against a server on loopback.

#include "StageTest.h"

#include "Commons/Scripts/BaseAssets/AssetManager.h"
#include "Commons/Scripts/UIAssets/UIProgressBar.h"
#include "Commons/Scripts/Utility/GoogleSheetLoader.h"
#include "desktop/CurlHttp.h"
#include "engine/storage/Database.h"
#include "engine/ui/Slider.h"
#include "library/HintController.h"
#include "library/MainController.h"
#include "library/db/QueryManager.h"

#include <httplib.h>

namespace {

constexpr auto REMOTE = MainController::LoadType::Remote;

// A loader and its progress bar, which starts hidden. Bar carries both the slider and the
// component that drives it, and the two labels are its children.
constexpr const char* LOADER = R"(
objects:
  Loader: {AssetManager: {uiProgressBar: Bar}}
  Bar:
    active: false
    Slider: {}
    UIProgressBar: {progressBar: Bar, sizeLabel: Size, percentLabel: Percent}
    children: {Size: {Label: {}}, Percent: {Label: {}}}
)";

// Runs a real HTTP server on its own thread beside the simulated frames. What the handlers share
// with a test is guarded by `mutex` or atomic; `sheets` is not, so a test has to change it before
// the first request.
struct Download : StageTest {
    Download() {
        // Keeps curl from sending loopback requests to a proxy named in the environment.
        setenv("no_proxy", "*", 1);
        // The pattern is matched against the decoded path, so the sheet id here is "a/b ?". A
        // client that failed to escape the slash or the question mark would miss this route.
        server.Get(R"(/d/a/b \?/gviz/tq)", [this](const auto& request, auto& response) {
            const std::scoped_lock lock(mutex);
            // The target is kept as it was sent, still escaped, so that a test can check the
            // encoding itself.
            asked.push_back(request.target);
            if (const auto sheet = sheets.find(request.get_param_value("sheet")); sheet != sheets.end())
                response.set_content(sheet->second, "text/csv");
            else
                response.status = 404;
        });
        // Sends its first quarter, and the rest when the test says so.
        server.Get("/table.csv", [this](const auto&, auto& response) {
            // The announced length of 8 is the 2 bytes of "a," and the 6 of "b,c,d\n". The
            // provider is called again with the count sent so far, and the second call blocks
            // until the test releases it.
            response.set_content_provider(8, "text/csv", [this](std::size_t sent, std::size_t, auto& sink) {
                if (sent > 0)
                    sendRest.wait(false);
                return sent == 0 ? sink.write("a,", 2) : sink.write("b,c,d\n", 6);
            });
        });
        // The port is bound before the thread starts, so the address is known here and BASE_URL
        // can point to it.
        site = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        SheetService::BASE_URL = site + "/d/";
        thread = std::jthread([this] { server.listen_after_bind(); });
        // Neither a request nor the destructor's stop may come before the server is listening.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Download() override {
        // Comes first because a handler may still be waiting for the signal; it would keep the
        // server thread from ending, and the join would hang.
        SendRest();
        server.stop();
        // BASE_URL is shared by the whole process, so a later test would otherwise ask a server
        // that is gone.
        SheetService::BASE_URL = realUrl;
    }

    void SendRest() {
        sendRest = true;
        sendRest.notify_all();
    }
    /// Runs frames until `done`, giving the server real time to answer.
    bool Await(const std::function<bool()>& done) {
        // The condition is tested before the first frame is run. With at least a millisecond for
        // each of the 10,000 frames, a missing answer is given up after ten seconds or more, and
        // the caller sees false.
        for (int frame = 0; frame < 10'000; ++frame, app.Step()) {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    Texts Asked() {
        // Returns a copy made under the lock, since the server thread may be adding to the list.
        const std::scoped_lock lock(mutex);
        return asked;
    }

    // Any name not listed is answered with 404. In STAGE, nineteen empty lines and "never read"
    // fill the twenty lines before the first dialogue; read as a row, that single cell would be
    // refused. The last name needs escaping for its script, its blank and its ampersand.
    std::map<std::string, std::string> sheets{
        {"SAVEDATA", "header\n"},
        {"OBJECTDATA", "header\n鍵,key,,,,\n猫,cat,,,,\n"},
        {"PROGRESS", "h,h,h,h,h,STAGE,h\n\"key\",\"CHECK\",0,0,9,2,1\ncat,CHECK,0,0,9,1,2\n"},
        {"HINT", "-,none,,done\n-,far hint,,far answer\n"},
        {"STAGE", std::string(19, '\n') + "never read\n\"far\",System,,Top,None,,TRUE,\"Hello\"\n,End,,,,,TRUE,\n"},
        {"表 &1", "odd name"},
    };
    // Initialised before the constructor's body runs, and so still holds the address from before
    // the change.
    const std::string realUrl = SheetService::BASE_URL;
    std::mutex mutex;
    Texts asked;
    std::atomic<bool> sendRest = false;
    httplib::Server server;
    // Declared behind the server and the data its handlers use, so it is destroyed, and thereby
    // joined, before them.
    std::jthread thread;
    std::string site;
    desktop::CurlHttp http;
};

TEST_F(Download, TheBootAndAStageRunOnSheetsAlone) {
    MainController::isSetupLoadType = MainController::isHintLoadType = MainController::isSerifLoadType = REMOTE;
    Boot();
    ASSERT_TRUE(Await([] { return World::Get().SceneName() == "Title"; }));
    const std::string address = "/d/a%2Fb%20%3F/gviz/tq?tqx=out:csv&sheet=";
    // The three setup sheets are asked for in this order, and nothing else is fetched before the
    // title appears.
    EXPECT_THAT(Asked(), ElementsAre(address + "SAVEDATA", address + "OBJECTDATA", address + "PROGRESS"));

    // The dialogue and the steps are under way together, and neither may be taken for the other.
    Start("", 2);
    // Waits for all three results together, because the answers may arrive in either order.
    ASSERT_TRUE(Await([&] {
        return !GameData::instance->textData.empty() && !Game().hintController->res.empty() &&
               QueryManager::instance->GetNoClearHintno(1) == 0;
    }));
    EXPECT_EQ(GameData::instance->GetTextData("far").textParams.at(0).text, "Hello");
    EXPECT_THAT(Game().hintController->hintlist, ElementsAre("far hint"));
    EXPECT_THAT(Game().hintController->answertxtlist, ElementsAre("far answer"));
}

TEST_F(Download, TheOpeningFindsALoaderForItsDialogue) {
    MainController::isSerifLoadType = REMOTE;
    // Loads the opening without a boot, and its settings name the sheet id that the server knows.
    app.Load(R"({include: [Opening], change: {Settings: {GameSettings: {SHEET_ID: "a/b ?"}}}})");
    engine::Clock::Get().timeScale = 0; // The sheet lacks the opening's own dialogue.
    EXPECT_TRUE(Await([] { return GameData::instance->textData.contains("far"); }));
}

TEST_F(Download, ABootThatMissesASheetSaysSoAndStoresNothing) {
    // Removed before the boot sends anything, so the server answers 404 for this one sheet.
    sheets.erase("OBJECTDATA");
    MainController::isSetupLoadType = REMOTE;
    Boot();
    ASSERT_TRUE(Await([&] { return app.host.HasFailed(); }));
    EXPECT_THAT(app.Errors(), ElementsAre(HasSubstr("OBJECTDATA")));
    // SAVEDATA could be fetched, yet neither the preference nor its table may exist: the setup is
    // stored as a whole or not at all.
    EXPECT_FALSE(Preferences::Get().Has("CREATETABLE"));
    EXPECT_FALSE(app.Get<Database>("Progress").HasTable("SaveDataSource"));
}

TEST_F(Download, TheSheetLoaderTellsHintsFromOtherSheetsAndKeepsQuietAboutFailures) {
    app.Load("objects: {Sheets: {GoogleSheetLoader: {}}}");
    GoogleSheetLoader& loader = *GoogleSheetLoader::instance;
    Texts arrived;
    // The two handlers write to one list, so a sheet reported to the wrong one, or to both, would
    // show in the final comparison.
    loader.CompleteHandler.Subscribe(&ears, [&](auto& text, auto&) { arrived.push_back(text); });
    loader.HintCompleteHandler.Subscribe(&ears, [&](auto&, auto&) { arrived.emplace_back("hints"); });
    loader.SheetLoadStart("HINT");
    EXPECT_EQ(loader.lastLoadSheet, "") << "it has no sheetID";

    loader.sheetID = "a/b ?";
    loader.SheetLoadStart("missing");
    // A failed load gives a warning and calls neither handler, which is why `arrived` still counts
    // from zero below.
    ASSERT_TRUE(Await([&] { return !app.Warnings().empty(); }));
    loader.SheetLoadStart("HINT");
    ASSERT_TRUE(Await([&] { return arrived.size() == 1; }));
    loader.SheetLoadStart("表 &1");
    // Repeats the sheet asked for last without waiting for its first answer, so two equal texts
    // arrive.
    loader.SheetReload();
    ASSERT_TRUE(Await([&] { return arrived.size() == 3; }));
    EXPECT_THAT(arrived, ElementsAre("hints", "odd name", "odd name"));
}

TEST_F(Download, AnAssetArrivesBehindTheProgressBar) {
    app.Load(LOADER);
    AssetManager& assets = *AssetManager::instance;
    assets.loadAssetSettings = {{site + "/table.csv", AssetManager::AssetType::Csv}};
    assets.PublicLoadAsset();
    // The server holds the rest back, which makes this state certain to be seen: 2 of 8 bytes are
    // 25.0% and a slider value of 0.25.
    ASSERT_TRUE(Await([&] { return app.Get<Label>("Size").text == "2 / 8"; }));
    EXPECT_TRUE(Shows("Bar"));
    EXPECT_EQ(app.Get<Label>("Percent").text, "25.0%");
    EXPECT_EQ(app.Get<engine::Slider>("Bar").Value(), 0.25F);
    SendRest();
    ASSERT_TRUE(Await([&] { return !Shows("Bar"); }));
    // The key is the file name without its folder or extension.
    EXPECT_EQ(assets.csvs["table"], "a,b,c,d\n");

    assets.loadAssetSettings = {{site + "/missing.txt", AssetManager::AssetType::Text}};
    assets.PublicLoadAsset();
    // A failed download is reported as an error, stores nothing and must still take the bar away.
    EXPECT_TRUE(Await([&] { return !app.Errors().empty(); }));
    EXPECT_THAT(assets.texts, IsEmpty());
    EXPECT_FALSE(Shows("Bar"));
}

using LocalAssets = StageTest;

TEST_F(LocalAssets, AProgressBarWithNothingToFetchShowsZero) {
    app.Load(LOADER);
    auto& bar = app.Get<UIProgressBar>("Bar");
    // With a total of zero the share would be a division of zero by zero; the label and the slider
    // have to show 0 instead.
    bar.Init(0);
    EXPECT_EQ(bar.sizeLabel->text, "0Byte/0Byte");
    bar.CountUp(0);
    EXPECT_EQ(bar.percentLabel->text, "0.0%");
    EXPECT_EQ(bar.progressBar->Value(), 0);
}

TEST_F(LocalAssets, AreKeptByNameUpToTheFirstThatIsTaken) {
    using enum AssetManager::AssetType;
    app.Load(LOADER);
    AssetManager& assets = *AssetManager::instance;
    // Keys drop the folder, the sprite sheet before "#" and the extension. The same CSV may be
    // listed twice, since each type has its own map. The last entry cannot be loaded as an object
    // and makes Init throw, while the four before it stay loaded.
    assets.loadAssetSettings = {{"shared/message", Template},
                                {"samples/changer#Moon", Texture},
                                {"yorun_HINT.csv", Csv},
                                {"yorun_HINT.csv", Text},
                                {"yorun_STAGE.csv", Object}};
    EXPECT_THROW(assets.Init(), std::invalid_argument);
    EXPECT_EQ(assets.gameObjects.at("message").Get(), &app.Object("Message"));
    EXPECT_EQ(assets.textures.at("Moon").Name(), "Moon");
    EXPECT_EQ(assets.texts.at("yorun_HINT"), engine::Assets::Get().LoadText("yorun_HINT.csv"));
    EXPECT_THAT(assets.objects, IsEmpty());
}

} // namespace
