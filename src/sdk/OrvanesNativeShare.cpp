/*
 * Runs a share as a coroutine: wait a frame, capture the screen if no picture was given, save it
 * to a file, wait again, then open the dialog with the file's path. ShareTexture and
 * ShareScreenShot just start this and do not wait for the dialog. In the editor the picture is
 * still written, but no dialog opens.
 */
#include "sdk/OrvanesNativeShare.h"

#include "engine/graphics/Renderer.h"
#include "engine/platform/Host.h"
#include "sdk/OVCoreUtils.h"

namespace com::mirvok::orvanes {

using namespace engine;

void OrvanesNativeShare::ShareTexture(const std::string& title, const std::string& desc, const std::string& url,
                                      std::optional<Bitmap> texture) {
    StartRoutine(SaveAndShare(title, desc, url, std::move(texture)));
}

void OrvanesNativeShare::ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url) {
    ShareTexture(title, desc, url, std::nullopt);
}

void OrvanesNativeShare::Share(const std::string& title, const std::string& desc, const std::string& url,
                               const std::string& imagePath) {
    if (!Host::Get().info.isEditor)
        OVCoreUtils::SocialShare(title, desc, url, imagePath);
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
Routine OrvanesNativeShare::SaveAndShare(std::string title, std::string desc, std::string url,
                                         std::optional<Bitmap> texture) {
    const std::filesystem::path file = Host::Get().info.dataPath / "datas" / "screencapture.jpg";
    if (!exists(file.parent_path())) {
        LogInfo("create temp screenshot directory");
        create_directories(file.parent_path());
    }
    // What the caller has just changed on the screen belongs in the picture.
    co_await NextFrame();
    if (!texture)
        texture = Renderer::Get().Capture();
    Renderer::Get().Save(*texture, file);

    co_await NextFrame();
    co_await RealSeconds(0.2);
    Share(title, desc, url, file);
}

} // namespace com::mirvok::orvanes
