#include "engine/Application.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Host.h"
#include "engine/storage/Files.h"
#include "engine/ui/TransitionEffect.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>

namespace engine {

namespace {

/// Where the saved files are kept, or nothing when another copy of the game holds the folder.
std::filesystem::path SavedUnder(const FolderLock& lock, const std::string& name = "") {
    const std::filesystem::path& folder = Host::Get().info.dataPath;
    return lock.IsHeldElsewhere() ? std::filesystem::path() : name.empty() ? folder : folder / name;
}

void Tell(const std::string& title, const std::string& text) {
    Host::Get().ShowMessage(title, text + Host::Get().info.dataPath.string());
}

} // namespace

Application::Application(Scenes scenes, RenderDevice& device, int width, int height)
    : lock(Host::Get().info.dataPath), assets(Host::Get().info.contentPath),
      preferences(SavedUnder(lock, "preferences.json")), databases(SavedUnder(lock)), screen(width, height),
      renderer(device), loader(std::move(scenes.components), scenes.folder) {
    // A scene that cannot be built is the game's own content damaged: the player is told, and the run ends.
    world.emplace(
        [this, folder = std::move(scenes.folder), runsScene = std::move(scenes.runsScene)](const std::string& name) {
            try {
                std::unique_ptr<SceneObject> scene = loader.Build(name);
                if (runsScene && std::ranges::none_of(scene->FindAll<Component>(true),
                                                      [&](const Component* each) { return runsScene(*each); }))
                    throw ContentError(folder + '/' + name + ".yaml:1: nothing in this scene runs it");
                return scene;
            } catch (const std::exception& error) {
                Host::Get().FailForDamagedContent(error.what());
                throw;
            }
        });
    if (lock.IsHeldElsewhere()) {
        Host::Get().Fail("よるんの花は、もう起動しています",
                         "同じセーブデータで、\nもうひとつのよるんの花が動いています。\nそちらで遊んでください。\n" +
                             Host::Get().info.dataPath.string());
        return;
    }
    if (!scenes.first.empty())
        world->LoadScene(scenes.first);
}

Application::~Application() {
    world->NotifyQuit();
    world.reset();
    Save();
}

void Application::Step(double seconds, double rested) {
    if (paused)
        return;
    clock.Advance(std::min(seconds, rested + LONGEST_STEP));
    world->BeginFrame();
    pointer.Update();
    world->Update();
    tweens.Step();
    world->StepRoutines();
    world->EndFrame();
    Save();
    TellOfSaves();
}

void Application::TellOfSaves() {
    if ((preferences.HasFailed() || databases.HasFailed()) && !std::exchange(toldOfFailedSave, true))
        Tell("セーブできません",
             "保存先に書きこめませんでした。\nこのまま遊べますが、\n終了すると進み具合は残りません。\n");
    // Databases are opened by the scenes that use them, so this may come to light only after the first frame.
    if ((preferences.WasLost() || databases.WasLost()) && !std::exchange(toldOfLostSave, true))
        Tell("セーブデータがこわれています",
             "保存されていた進み具合は\nこわれていて、読めませんでした。\nその分は、はじめからになります。\n");
    // By reason, as files that cannot be read are mostly so for the same one.
    std::map<std::string, std::vector<std::string>> unreadable;
    for (const UnreadableFile& file : TakeUnreadable())
        unreadable[file.reason].push_back(file.path.filename().string());
    for (const auto& [reason, names] : unreadable)
        Tell("セーブデータを読めません",
             fmt::format(
                 "{}\n（{}）\nこのファイルはそのままにしてあります。\n読めるようにして起動しなおしてください。\n",
                 fmt::join(names, "、"), reason));
}

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) == value)
        return;
    world->NotifyPause(paused);
    Save();
}

void Application::SetFocused(bool value) {
    if (std::exchange(focused, value) == value)
        return;
    world->NotifyFocus(focused);
    Save();
}

bool Application::IsBusy() {
    SceneObject& root = world->Root();
    return world->IsBusy() || tweens.IsBusy() || pointer.IsBusy() ||
           std::ranges::any_of(root.FindAll<Animator>(), &Animator::IsBusy) ||
           std::ranges::any_of(root.FindAll<TransitionEffect>(), &TransitionEffect::IsRunning);
}

// Databases first: a preference may vouch for what is in them.
void Application::Save() {
    databases.Save();
    preferences.Save();
}

} // namespace engine
