/*
 * Subscribes to the click of its own object's button, and each click opens GAME_PP_URL through the
 * host.
 */
#include "Commons/Scripts/Utility/Policy.h"

#include "engine/platform/Host.h"
#include "engine/ui/Button.h"
#include "sdk/GameConsts.h"

void Policy::OnStart() {
    Object().Get<Button>().onClick.Subscribe(this, OnBtnPolicy);
}

void Policy::OnBtnPolicy() {
    Host::Get().OpenUrl(GameConsts::GAME_PP_URL());
}
