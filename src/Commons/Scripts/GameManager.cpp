/*
 * Drives a scene from start to clear. The stage number is read from the preferences before the
 * scene's own hook runs; then the shared managers and screens are initialised, and each frame can
 * turn a press into a tap on a named object, which may open the zoom view of that name. Event
 * mode, dialogue and the end of a stage steer the same two blockers, so the order in which they
 * raise and lower them matters.
 */
#include "Commons/Scripts/GameManager.h"

#include "Commons/Scripts/BaseAssets/AssetManager.h"
#include "Commons/Scripts/BaseAssets/BaseConstant.h"
#include "Commons/Scripts/Game2DAssets/ItemSettings.h"
#include "Commons/Scripts/GameData.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/UIAssets/UIManager.h"
#include "Commons/Scripts/Utility/Strings.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Pointer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "library/AdBanner.h"
#include "sdk/GameAdManager.h"

namespace {

std::string ClearKey(int stage) {
    return "ClearStage" + std::to_string(stage);
}

// IsMuteStored parses this text back, so the two must agree on its form.
void StoreMute(const char* key, bool mute) {
    Preferences::Get().SetString(key, mute ? "True" : "False");
}

} // namespace

void GameManager::Load(Fields& fields) {
    // Only the settings are demanded. GameStart uses `screen` and `upScreen` unchecked, so a scene
    // without them must set itself up another way, as SelectScene does with StartMenu.
    fields.Required("settings", settings);
    fields.Optional("items", items);
    fields.Optional("screen", screen);
    fields.Optional("upScreen", upScreen);
}

void GameManager::OnCreate() {
    instance = this;
    stageNum = Preferences::Get().GetInt(BaseConstant::GAME_STAGE_NUM, -1);
    GameAwake();
}

void GameManager::GameStart() {
    AssetManager::instance->Init();
    GameData::instance->Init();
    UIManager::instance->Init();
    screen->Init();
    upScreen->Init();
    screen->blocker->SetActive(true);
    ApplyStoredMutes();
    StartRoutine(ZoomCameraReset());
}

Routine GameManager::ZoomCameraReset() {
    upScreen->upCamera->SetEnabled(false);
    co_await NextFrame();
    upScreen->upCamera->SetEnabled(true);
}

void GameManager::OnUpdate() {
    const engine::Pointer& pointer = engine::Pointer::Get();
    if (pointer.WasPressed() && !pointer.Hit().ui) {
        // A flat object is passed on alone, and Gimmic returns at once without a 3D object, so
        // nothing behind it gets tapped.
        if (const auto& flat = pointer.Hit().flat)
            Gimmic(nullptr, flat.Get());
        else
            Gimmic(pointer.Hit().collider.Get(), nullptr);
    }
    if (stageNum != -1)
        GameUpdate(Clock::Get().DeltaTime());
}

void GameManager::Gimmic(const SceneObject* obj3d, const SceneObject* /*obj2d*/) {
    if (gimmicLimiter || !obj3d)
        return;
    // The tap is acted on first and the limiter starts afterwards, even if no view opened: with a
    // span of 0.5, further taps in the next half second are dropped.
    GimmicActions(obj3d->name);
    StartRoutine(GimmicLimiter());
}

Routine GameManager::GimmicLimiter() {
    gimmicLimiter = true;
    co_await Seconds(settings->GIMMIC_TAP_SPAN);
    gimmicLimiter = false;
}

void GameManager::GimmicActions(const std::string& objectName) {
    if (!upScreen || !upScreen->FindView(objectName))
        return;
    PlaySE(settings->SE_UPSCREEN);
    UpscreenShow(objectName, Situation::Upscreen);
}

void GameManager::EventMode(bool enabled) {
    const UIManager& ui = *UIManager::instance;
    ui.header->SetActive(!enabled);
    ui.footer->SetActive(!enabled);
    // The close button belongs to an open view: on a bare main screen it would close nothing.
    if (ui.upClose)
        ui.upClose->Object().SetActive(!enabled && upScreen && !upScreen->nowUp.empty());
    SetBlockers(enabled);
}

Routine GameManager::EventFor(float seconds) {
    EventMode(true);
    co_await Seconds(seconds);
    EventMode(false);
}

void GameManager::EndStage() {
    AdsBanner(false);
    StageSave();
    UpscreenClose();
    // UpscreenClose lowers the screen's blocker and, through TextClose, that of the views, so both
    // have to be raised after it.
    SetBlockers(true);
    UIManager::instance->header->SetActive(false);
    UIManager::instance->footer->SetActive(false);
}

Routine GameManager::StageClear() {
    co_await NextFrame();
}

Routine GameManager::ShowJoint() {
    co_await NextFrame();
}

void GameManager::TextShow(const std::string& textID, int textNum, bool isSkip) {
    GameData::instance->GetTextData(textID);
    if (upScreen)
        upScreen->blocker->SetActive(true);
    UIManager& ui = *UIManager::instance;
    ui.uiText->TextActive(true);
    ui.ChangeButtonInteract(UIManager::BUTTON_TAP);
    ui.uiText->TextShow(textID, textNum, isSkip, false);
}

void GameManager::TextClose() {
    if (upScreen)
        upScreen->blocker->SetActive(false);
    UIManager::instance->uiText->TextClose();
}

void GameManager::OnPause(bool paused) {
    if (paused)
        SoundManager::instance->PauseBGM(true);
    else
        StartRoutine(SoundReset());
}

// The music returns about 0.4 seconds after the resume, with the device reset halfway.
// PauseBGM(false) comes last because it starts new sources, which then begin on the device after
// its reset.
Routine GameManager::SoundReset() {
    co_await Seconds(0.2);
    engine::AudioDevice::Get().Reset();
    co_await Seconds(0.2);
    SoundManager::instance->PauseBGM(false);
}

bool GameManager::IsMuteStored(const char* key) {
    // A missing key reads as "False", and a text that does not parse also counts as false, so
    // sound is on by default.
    return ParseBool(Preferences::Get().GetString(key, "False")).value_or(false);
}

void GameManager::ApplyStoredMutes() {
    SoundManager::instance->MutoBGM(IsMuteStored(BaseConstant::SYSTEM_MUTE_BGM));
    SoundManager::instance->MutoSE(IsMuteStored(BaseConstant::SYSTEM_MUTE_SE));
}

void GameManager::SoundMuteBGM(bool mute) {
    SoundManager::instance->MutoBGM(mute);
    StoreMute(BaseConstant::SYSTEM_MUTE_BGM, mute);
}

void GameManager::SoundMuteSE(bool mute) {
    // Started while effects are still muted, the tap sound is enlisted as a muted source;
    // MutoSE(false) then unmutes it with the rest of the list. Muting starts no sound.
    if (!mute)
        PlaySE(settings->SE_BUTTON_TAP);
    SoundManager::instance->MutoSE(mute);
    StoreMute(BaseConstant::SYSTEM_MUTE_SE, mute);
}

void GameManager::StageSave() const {
    // Stage 3 is stored under "ClearStage3". IsStageCleared only asks whether the key exists, so
    // the value plays no part there.
    Preferences::Get().SetString(ClearKey(stageNum), "Clear");
    Preferences::Get().SetInt("LastStage", stageNum);
}

bool GameManager::IsStageCleared(int stage) {
    return Preferences::Get().Has(ClearKey(stage));
}

void GameManager::AdsBanner(bool show) const {
    // Hiding ignores `adsLimiter`, so a banner that is already up can still be taken down.
    if (!show)
        AdBanner::Instance().BannerHide();
    else if (!adsLimiter)
        AdBanner::Instance().BannerShow();
}

void GameManager::AdsRectangle(bool show) const {
    if (!show)
        AdBanner::Instance().RectBannerHide();
    else if (!adsLimiter)
        AdBanner::Instance().RectBannerShow();
}

void GameManager::AdsInterstitial() {
    GameAdManager::Instance().ShowInterstitial();
}
