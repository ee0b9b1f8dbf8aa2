/*
 * Runs scene changes as routines that move fadeAlpha, while OnUpdate paints the cover from it in
 * each frame that isFading is set. CoverAndLoad raises the cover and loads; the handler it is
 * given then decides how the new scene is revealed. Uncover lowers the cover and clears isFading,
 * so each path that covers has to end in it. The routines share one alpha, colour and flag, so two
 * fades at a time would overwrite each other.
 */
#include "library/FadeManagerLib.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "library/StageManager.h"
#include "sdk/GameAdManager.h"

using engine::Overlay;

namespace {

constexpr float UNCOVER_SECONDS = 1;
constexpr int LAST_STAGE_WITHOUT_ADS = 4;
constexpr int ENDING_STAGE = 9;

/// Gives `apply` the share of `interval` that has passed, in every frame until it is over.
Routine Ramp(float interval, std::function<void(float)> apply) {
    float time = 0;
    while (time <= interval) {
        // An interval of 0 would divide by zero, so it counts as over at once.
        apply(interval > 0 ? time / interval : 1);
        co_await NextFrame();
        time += Clock::Get().DeltaTime();
    }
    // Frames seldom land on the end: with an interval of 1, time may go from 0.98 to 1.01 and
    // leave the loop with 0.98 applied last.
    apply(1);
}

} // namespace

void FadeManagerLib::Load(Fields& fields) {
    fields.Optional("DebugMode", DebugMode);
    fields.Optional("fadeColor", fadeColor);
}

void FadeManagerLib::LoadScene(const std::string& scene, float interval) {
    // Noted before the load, since ChangeScene compares it with the current name to detect a load
    // that failed.
    OldScene = World::Get().SceneName();
    isInterstitial = std::ranges::count(NoInterstitialSceneNames, OldScene) == 0;
    StartRoutine(ChangeScene(scene, interval));
}

void FadeManagerLib::MiniLoadScene(const std::string& scene, float interval) {
    StartRoutine(ChangeToMiniGame(scene, interval));
}

void FadeManagerLib::FadeOutImage(Image& image, float interval) {
    StartRoutine(FadeImage(image, interval));
}

void FadeManagerLib::InterstitialCall() {
    GameAdManager::Instance().ShowInterstitial();
    StartRoutine(Uncover(UNCOVER_SECONDS));
}

Routine FadeManagerLib::CoverAndLoad(std::string scene, float interval, void (FadeManagerLib::*onLoaded)()) {
    isFading = true;
    const auto cover = [this](float share) { fadeAlpha = share; };
    co_await Ramp(interval, cover);
    // Subscribed just for this load and removed a frame later, so that scenes loaded by other
    // means do not trigger the handler.
    World::Get().sceneLoaded.Subscribe(this, onLoaded);
    World::Get().LoadScene(scene);
    co_await NextFrame();
    World::Get().sceneLoaded.Unsubscribe(this, onLoaded);
}

Routine FadeManagerLib::ChangeScene(std::string scene, float interval) {
    // After a successful load OnSceneLoaded has already started the uncovering, so the check below
    // must not start a second one.
    co_await CoverAndLoad(scene, interval, &FadeManagerLib::OnSceneLoaded);
    // A scene that cannot be built leaves the old one in place, which must not stay hidden.
    if (World::Get().SceneName() == OldScene && scene != OldScene)
        co_await Uncover(UNCOVER_SECONDS);
}

Routine FadeManagerLib::ChangeToMiniGame(std::string scene, float interval) {
    // OnUpdate paints with this colour until the uncovering is over, so black returns only after
    // that.
    fadeColor = engine::WHITE;
    co_await CoverAndLoad(scene, interval, &FadeManagerLib::OnMiniGameLoaded);
    // OnMiniGameLoaded starts no uncovering, so it is done here, whether or not the scene changed.
    co_await Uncover(interval);
    fadeColor = engine::BLACK;
}

Routine FadeManagerLib::Uncover(float interval) {
    const auto uncover = [this](float share) { fadeAlpha = 1 - share; };
    co_await Ramp(interval, uncover);
    isFading = false;
}

Routine FadeManagerLib::FadeImage(Ref<Image> image, float interval) {
    isFading = true;
    // The image may be destroyed during the fade, so the Ref is tested at each step. The fade then
    // runs on, and the event is still raised.
    const auto fade = [&image](float share) {
        if (image)
            image->color.a = 1 - share;
    };
    co_await Ramp(interval, fade);
    isFading = false;
    CompleteFadeOutHandler.Raise();
}

void FadeManagerLib::OnSceneLoaded() {
    NowScene = World::Get().SceneName();
    const auto* stage = World::Get().FindComponent<StageManager>();
    // Stages 5 to 8 pass this test; 4 and 9 do not, nor does a scene without a StageManager.
    if (isInterstitial && stage && stage->stageno > LAST_STAGE_WITHOUT_ADS && stage->stageno != ENDING_STAGE)
        InterstitialCall();
    else
        StartRoutine(Uncover(UNCOVER_SECONDS));
}

void FadeManagerLib::OnMiniGameLoaded() {
    SceneObject& screen = Ref(World::Get().FindObject("UI"))->Child("Screen");
    screen.position = {0, -1000, 0};
    engine::TweenPosition(screen, {0, 0, 10}, 1);
}

void FadeManagerLib::OnUpdate() {
    if (isFading) {
        // Overwrites the alpha of a colour set by the scene; its red, green and blue are what
        // count.
        fadeColor.a = fadeAlpha;
        Overlay::Get().Fill(Screen::Get().Bounds(), fadeColor);
    } else if (DebugMode) {
        DrawDebugBox();
    }
}

void FadeManagerLib::DrawDebugBox() {
    constexpr std::array SCENES{"SampleScene"};
    constexpr float ROW_HEIGHT = 25;
    Overlay& overlay = Overlay::Get();
    // One scene gives a height of 25 * 1 + 50 = 75; each further one adds a row.
    overlay.Panel({10, 10, 300, ROW_HEIGHT * SCENES.size() + 50}, "Fade Manager(Debug Mode)");
    overlay.Text({20, 30, 280, 20}, "Current Scene : " + World::Get().SceneName());

    float y = 55;
    for (const char* scene : SCENES) {
        if (overlay.Button({20, y, 100, 20}, "Load Level"))
            LoadScene(scene, 1);
        overlay.Text({125, y, 180, 20}, scene);
        y += ROW_HEIGHT;
    }
}
