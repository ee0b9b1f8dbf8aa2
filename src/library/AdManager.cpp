/*
 * Keeps one manager alive from the title scene on, gives it an AppInit and removes the splash
 * after a second.
 */
#include "library/AdManager.h"

#include "library/AppInit.h"
#include "library/myFade.h"

void AdManager::OnCreate() {
    if (!CheckInstance())
        return;
    if (World::Get().SceneName() == "Title") {
        Object().KeepAcrossScenes();
        StartRoutine(SetUp());
    }
    AppInitBgObj = Ref(World::Get().FindObject("UI Root"))->Child("AppInitBg");
}

void AdManager::OnStart() {
    if (AppInitBgObj)
        AppInitBgObj->SetActive(true);
}

Routine AdManager::SetUp() {
    if (!Object().Find<AppInit>())
        Object().Add<AppInit>();
    // SetUp is started before OnCreate has looked up the splash. This wait lets that lookup finish
    // before AppInitBgObj is tested.
    co_await Seconds(1);
    // The splash goes with its scene, which may have been left by now.
    if (!AppInitBgObj)
        co_return;
    auto& fade = AppInitBgObj->Add<myFade>();
    fade.speed = 0.03F;
    fade.isFadeOut = fade.isFinishDestroy = true;
}
