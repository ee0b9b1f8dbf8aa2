/*
 * Dresses the title after the last ending reached and leads from its buttons to the other scenes.
 * GameAwake picks the picture and decides whether the gallery button shows, GameStart ties the
 * buttons to Leave, and Route sends the chosen scene name on its way.
 */
#include "game/Scripts/YorunTitleManager.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Scripts/Endings.h"
#include "game/Scripts/Stagecraft.h"
#include "sdk/GameAdManager.h"
#include "sdk/OVCoreUtils.h"

void YorunTitleManager::Load(Fields& fields) {
    TitleScene::Load(fields);
    fields.Required("title", title);
    fields.Required("buttonOmake", buttonOmake);
    fields.Required("back", back);
    fields.Required("ending_01", ending_01);
    fields.Required("ending_02", ending_02);
}

bool YorunTitleManager::OnMessage(const Message& message) {
    if (message.name != "OnClickCadpa")
        return false;
    OnClickCadpa();
    return true;
}

void YorunTitleManager::GameAwake() {
    const int ending = Endings::Last();
    // Any ending but 0 brings the gallery button, while just 1 and 2 replace the picture.
    buttonOmake->Object().SetActive(ending != 0);
    if (ending == 1 || ending == 2) {
        Hide(back);
        Show(ending == 1 ? ending_01 : ending_02);
        Endings::Reach(ending);
    }
    GameAdManager::Instance().ShowBanner();
}

void YorunTitleManager::GameStart() {
    buttonStart->onClick.Subscribe(this, [this] { StartRoutine(Leave(settings->SE_BUTTON_TITLESTART, "Opening")); });
    buttonLoad->onClick.Subscribe(this, [this] { StartRoutine(Leave(settings->SE_BUTTON_TITLELOAD, "Select")); });
    buttonOmake->onClick.Subscribe(this, [this] { StartRoutine(Leave(settings->SE_BUTTON_TITLELOAD, "Galary")); });
    StartMenu();
}

Routine YorunTitleManager::StartAnimation() {
    co_await TitleScene::StartAnimation();
    // The music waits for the inherited animation to end. Ending 2 has its own tune; 0 and 1 share
    // "title".
    SoundManager::instance->PlayBGM(Endings::Last() == 2 ? "wakai" : "title", false);
}

void YorunTitleManager::LogoAppears() {
    PlaySE("bell_01");
}

Routine YorunTitleManager::Leave(std::string soundID, std::string sceneName) {
    PlaySE(soundID);
    // Switched off before the first wait, so a second press during the fade can't start another
    // scene change.
    SetButtonsInteractable(false);
    TweenAlpha(*title, 0, 1);
    co_await Seconds(1);
    co_await SceneChange(sceneName, 2);
}

void YorunTitleManager::Route(const std::string& sceneName) {
    // The gallery is loaded directly, as the base class handles the remaining names.
    if (sceneName == "Galary")
        LoadScene(sceneName, -1);
    else
        TitleScene::Route(sceneName);
}

void YorunTitleManager::OnClickCadpa() {
    constexpr int AGE_RATING_NOTICE = 1001;
    com::mirvok::orvanes::OVCoreUtils::BroadcastCommand(AGE_RATING_NOTICE, "");
}
