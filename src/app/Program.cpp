/*
 * Sets up the desktop side and plays one of the two sets of scenes in a window. ScenesOf describes
 * the scenes; PlayInWindow builds host, window, sound, network and Java bridge in that order, and
 * leaving it destroys them in reverse, so the host outlives the rest. A missing content folder or
 * another standard exception gives a failing exit status.
 */
#include "app/Program.h"

#include "Commons/Scripts/GameManager.h"
#include "app/Components.h"
#include "desktop/CurlHttp.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopJava.h"
#include "desktop/Machine.h"
#include "desktop/OpenAlDevice.h"
#include "desktop/SdlApplication.h"
#include "desktop/Window.h"
#include "library/BootController.h"

namespace app {

engine::Scenes ScenesOf(Program program) {
    return {.components = Components(),
            .folder = program == Program::Samples ? "scenes/samples" : "scenes",
            .first = "Boot",
            .runsScene = [](const engine::Component& component) {
                // dynamic_cast on a pointer gives null for other types and matches derived classes
                // too.
                return dynamic_cast<const GameManager*>(&component) || dynamic_cast<const BootController*>(&component);
            }};
}

std::unique_ptr<engine::JavaBridge> CreateJavaBridge() {
    return std::make_unique<desktop::DesktopJava>();
}

int PlayInWindow(Program program) try {
    // The samples use the same keys as the game, and must not touch its progress.
    const std::filesystem::path data = desktop::UserDataFolder();
    desktop::DesktopHost host(desktop::DescribeMachine(program == Program::Samples ? data / "samples" : data));
    // Checked for both programs alike, as the samples lie in a folder inside scenes.
    if (!std::filesystem::is_directory(host.info.contentPath / "scenes"))
        throw std::runtime_error("the game's content is missing from " + host.info.contentPath.string());

    desktop::Window window("よるんの花");
    desktop::OpenAlDevice audio;
    desktop::CurlHttp http;
    const auto java = CreateJavaBridge();
    const auto [width, height] = window.PixelSize();
    // The terminal stays quiet unless the boot scene's VantoRec switches the log on.
    engine::SetLogEnabled(false);
    desktop::SdlApplication run(ScenesOf(program), window.Renderer(), width, height);
    window.Run(run.application);
    return host.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    // This belongs to a function try block: host, window and the rest are already destroyed when
    // it runs.
    engine::LogError("{}", error.what());
    return EXIT_FAILURE;
}

} // namespace app
