/*
 * Carries out the game's requests to its surroundings with SDL and the C library. Opening an
 * address and sharing both end in ShowMessage when the player must be told something, and
 * ShowMessage builds its notice from a scene prefab in work posted to the World.
 */
#include "desktop/DesktopHost.h"

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace desktop {

bool DesktopHost::IsInternetReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    bool connected = false;
    // An entry counts if its link is running, is not loopback and has an IPv4 or IPv6 address;
    // ifa_addr may be null, so it is tested before use. Loopback carries both flags and fails the
    // comparison. Nothing is sent.
    for (const ifaddrs* link = first; link; link = link->ifa_next)
        connected |= (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING && link->ifa_addr &&
                     (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6);
    freeifaddrs(first);
    return connected;
}

void DesktopHost::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        engine::LogWarning("{} is neither a web nor a mail address", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        SDL_SetClipboardText(url.c_str());
        // The notice drops the query, while the clipboard holds the whole address. Without a '?',
        // find gives npos and substr keeps everything.
        ShowMessage("リンクを開けません",
                    "アドレスをクリップボードにコピーしました。\n" + url.substr(0, url.find('?')));
    }
}

void DesktopHost::Share(const std::string& text, const std::filesystem::path& picture) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        ShowMessage("シェア", text);
    else
        ShowMessage("シェア", "紹介文をクリップボードにコピーしました。" +
                                  (picture.empty() ? "" : "\n画像：" + picture.string()));
}

void DesktopHost::ShowMessage(const std::string& title, const std::string& text) {
    // The strings are captured by value because the caller's may be gone when this runs.
    engine::World::Get().Post([this, title, text] {
        engine::SceneObject& notice =
            engine::SceneLoader::Get().Instantiate("shared/message", engine::World::Get().Root());
        notice.KeepAcrossScenes();
        const engine::SceneObject& sheet = notice.Child("Sheet");
        sheet.Child("Title").Get<engine::Label>().text = title;
        sheet.Child("Body").Child("Text").Get<engine::Label>().text = text;
        sheet.Child("MessageClose").Get<engine::Button>().onClick.Subscribe(&notice, [this, &notice] {
            notice.Destroy();
            // Asked on closing, so a failure can be read before the game quits.
            if (HasFailed())
                Quit();
        });
    });
}

} // namespace desktop
