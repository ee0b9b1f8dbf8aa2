/*
 * Runs the HTTP client against a small server on the local machine, and against addresses that
 * have to fail. The fixture has the server listening on a thread of its own before a test's body
 * begins; a test then starts a fetch, polls it to its end through Await and looks at the response.
 * The last test takes the same path through the engine's assets, for a web address and for a file
 * in the data folder.
 */
#include "desktop/CurlHttp.h"

#include "engine/assets/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace desktop {
namespace {

// Returns the response by value, as the callers pass a temporary request that is gone once the
// statement ends.
engine::HttpResponse Await(const std::unique_ptr<engine::HttpRequest>& request) {
    while (!request->Poll())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request->response;
}

struct Web : testing::Test {
    Web() {
        // Keeps curl from sending the requests for the local server through a proxy named in the
        // environment.
        setenv("no_proxy", "*", 1);
        engine::WriteFileAtomically(localFile, "local");
        server.Get("/echo", [](const auto& request, auto& response) {
            response.set_content(request.get_param_value("text"), "text/plain");
        });
        server.Get("/to", [](const auto& request, auto& response) {
            response.set_redirect(request.get_param_value("place"));
        });
        // Binding before the thread starts makes the port, which the system picks, known here.
        site = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    // Stopping ends the listening loop. The thread is declared after the server and so is joined
    // before the server is destroyed.
    ~Web() override { server.stop(); }

    engine::TemporaryFolder folder;
    std::string localFile = folder.Path() / "data" / "sheet.csv";
    httplib::Server server;
    std::jthread thread;
    std::string site;
    CurlHttp http;
};

TEST_F(Web, EncodedTextSurvivesARedirect) {
    const std::string text = "よるん & x=1+2 #%/";
    const std::string echo = "/echo?text=" + engine::PercentEncode(text);
    EXPECT_EQ(Await(http.Fetch(site + echo)).body, text);
    // The inner address is encoded as a whole because it is itself a parameter; its own question
    // mark and equals sign belong to the redirect's target.
    const auto response = Await(http.Fetch(site + "/to?place=" + engine::PercentEncode("/echo?text=moved")));
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.body, "moved");
}

TEST_F(Web, FailuresAreNeverReportedAsSuccess) {
    // A status of 0 means that no HTTP answer came. The file address names a file that does exist,
    // so it is the scheme that is refused; when a redirect leads there, the redirect's own 302
    // remains. A plain path to a lacking file counts as 404.
    const std::pair<std::string, int> cases[] = {{site + "/missing", 404},
                                                 {"http://127.0.0.1:1/", 0},
                                                 {"", 0},
                                                 {"file://" + localFile, 0},
                                                 {site + "/to?place=file://" + localFile, 302},
                                                 {localFile + ".missing", 404}};
    for (const auto& [url, status] : cases) {
        const auto response = Await(http.Fetch(url));
        EXPECT_FALSE(response.Ok()) << url;
        EXPECT_EQ(response.status, status) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(Web, OnlyRemoteAssetsHaveADownloadSize) {
    const engine::Assets assets(folder.Path());
    const std::string remote = site + "/echo?text=remote";
    EXPECT_EQ(Await(assets.QueryDownloadSize(remote)).contentLength, 6);
    EXPECT_EQ(Await(assets.Download(remote)).body, "remote");
    // The local file holds five bytes, yet its download size is 0, since nothing has to be
    // fetched.
    EXPECT_EQ(Await(assets.QueryDownloadSize("sheet.csv")).contentLength, 0);
    EXPECT_EQ(Await(assets.Download("sheet.csv")).body, "local");
}

} // namespace
} // namespace desktop
