#pragma once

#include "library/Singleton.h"

#include <array>

/// A scene fader that outlives scene loads: it covers the screen, loads a scene and uncovers it. In the later stages
/// an interstitial comes in between. Intervals are in seconds.
class FadeManagerLib : public Singleton<FadeManagerLib> {
public:
    /// The scene that the last load reached, and the one that it left.
    std::string NowScene;
    std::string OldScene;
    /// Leaving one of these never leads to an interstitial.
    std::array<std::string, 3> NoInterstitialSceneNames{"TitleScene", "EndingScene", "StageSelectScene"};
    bool isInterstitial = false;
    /// Draws a box for loading scenes by hand.
    bool DebugMode = false;

    /// Whether the cover is drawn.
    bool isFading = false;
    float fadeAlpha = 0;
    Color fadeColor = engine::BLACK;

    /// Raised at the end of FadeOutImage.
    Event<> CompleteFadeOutHandler;

    void Load(Fields& fields) override;

    /// Covers over `interval`; uncovering always takes a second.
    void LoadScene(const std::string& scene, float interval);
    /// Covers and uncovers in white, while the new scene's "UI/Screen" slides in from below.
    void MiniLoadScene(const std::string& scene, float interval);
    void FadeOutImage(Image& image, float interval);
    /// Shows an interstitial and uncovers.
    void InterstitialCall();

protected:
    void OnCreate() override { KeepIfInstance(); }
    void OnUpdate() override;

private:
    /// Covers, and asks for `scene`. `onLoaded` runs once it is there.
    Routine CoverAndLoad(std::string scene, float interval, void (FadeManagerLib::*onLoaded)());
    Routine ChangeScene(std::string scene, float interval);
    Routine ChangeToMiniGame(std::string scene, float interval);
    Routine Uncover(float interval);
    Routine FadeImage(Ref<Image> image, float interval);
    void OnSceneLoaded();
    void OnMiniGameLoaded();
    void DrawDebugBox();
};
