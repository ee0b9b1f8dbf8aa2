/*
 * Hands the app's outside services, such as mail, store, social pages and sharing, to the Host,
 * with texts and addresses from MainController. Sharing on Android is a routine, as the icon must
 * first be read and copied; the other calls finish at once. The fade helpers just attach a
 * configured myFade to an object.
 */
#include "library/Utilitie.h"

#include "Commons/Scripts/Utility/Strings.h"
#include "engine/platform/Host.h"
#include "engine/platform/Http.h"
#include "engine/storage/Files.h"
#include "library/MainController.h"
#include "library/myFade.h"

#include <array>

void Utilitie::OpenMailer() {
    // Indexed by the number of the host's language, so the order must match that enum: 1 gives
    // "English". A number past the end makes at() raise.
    constexpr std::array LANGUAGES{"Japanese", "English", "ChineseSimplified", "ChineseTraditional", "Unknown"};
    const std::string body = fmt::format("\n\n---------以下の内容はそのままで---------\n"
                                         "OS       : Android\n"
                                         "アプリ       : {}\n"
                                         "version      : {}\n"
                                         "Language : {}\n",
                                         MainController::APPNAME, MainController::VERSION,
                                         LANGUAGES.at(static_cast<std::size_t>(Host::Get().info.language)));
    // Line breaks, spaces and Japanese text cannot stand raw in a URL, so subject and body are
    // encoded.
    Host::Get().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", MainController::MAIL_ADDRESS,
                                    engine::PercentEncode("お問い合わせ"), engine::PercentEncode(body)));
}

void Utilitie::store_open() {
    Host::Get().OpenUrl(MainController::ANDROID_STORE_URL);
}

void Utilitie::sns_open(const std::string& sns) {
    const std::map<std::string, std::string> pages = {{"line", MainController::LINE_URL},
                                                      {"twitter", MainController::TWITTER_URL},
                                                      {"tiktok", MainController::TIKTOK_URL},
                                                      {"instagram", MainController::INSTAGRAM_URL}};
    // Looked up before at(), which would raise for a name that is not in the map.
    Host::Get().OpenUrl(pages.contains(sns) ? pages.at(sns) : "");
}

void Utilitie::privacy_open() {
    Host::Get().OpenUrl(links::PRIVACY);
}

Routine Utilitie::android_send() {
    // Read like a download, polled once a frame, so that the game keeps running meanwhile.
    const auto request = engine::Http::Get().Fetch(Host::Get().info.packagePath / "icon.png");
    while (!request->Poll())
        co_await NextFrame();

    // Other apps cannot read from the package, so they get a copy. Without one the text goes alone.
    std::filesystem::path icon;
    if (request->response.Ok()) {
        // A failed write is caught here because the share should still go out; icon is set after
        // the write, so it then stays empty.
        try {
            engine::WriteFileAtomically(Host::Get().info.dataPath / "icon.png", request->response.body);
            icon = Host::Get().info.dataPath / "icon.png";
        } catch (const std::exception& error) {
            LogWarning("{}", error.what());
        }
    }
    Host::Get().Share(std::string(MainController::SNSMESSAGE) + MainController::ANDROID_STORE_URL, icon);
}

// Shares straight from the package, with no copy, and so needs no routine.
void Utilitie::iOS_sns_Send() const {
    Host::Get().Share(std::string(MainController::SNSMESSAGE) + MainController::iOS_STORE_URL,
                      Host::Get().info.packagePath / "icon.png");
}

void Utilitie::FadeIn(SceneObject& obj) {
    // An object without an Image is left as it is, with no component added.
    if (obj.Find<Image>())
        obj.Add<myFade>().isFadeIn = true;
}

void Utilitie::FadeOut(SceneObject& obj, bool isdestroy) {
    if (!obj.Find<Image>())
        return;
    auto& fade = obj.Add<myFade>();
    fade.isFadeOut = true;
    // Passes on the caller's wish to have the object destroyed when the fade ends.
    fade.isFinishDestroy = isdestroy;
}

bool Utilitie::IsIPad() {
    return Contains(Host::Get().info.deviceModel, "iPad");
}
