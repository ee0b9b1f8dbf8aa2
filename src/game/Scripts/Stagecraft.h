#pragma once

#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/UIAssets/Bar.h"
#include "Commons/Scripts/UIAssets/UIManager.h"

// The small moves of which the game's scenes are made. Times are in seconds.

/// How long a figure takes to fade in or out.
inline constexpr float FIGURE_FADE = 1.5F;

void Show(const Ref<SceneObject>& object);
void Hide(const Ref<SceneObject>& object);
void SetTappable(const Ref<SceneObject>& object, bool tappable);
void SetAlpha(const Ref<SceneObject>& object, float alpha);
void FadeTo(const Ref<SceneObject>& object, float alpha, float seconds = FIGURE_FADE);
/// From nothing, if the object was hidden.
void FadeIn(const Ref<SceneObject>& object, float seconds = FIGURE_FADE);
void CrossFade(const Ref<SceneObject>& from, const Ref<SceneObject>& to, float seconds = FIGURE_FADE);
void PlayClip(const Ref<SceneObject>& object, std::string_view clip);

/// These run the transition panel, in two seconds.
Routine Cover();
Routine Uncover();

inline Bar Header() {
    return Bar(UIManager::instance->header);
}

inline Bar Footer() {
    return Bar(UIManager::instance->footer);
}

void HideBars();
void LockItemBar();
void UnlockItemBar();

/// In one second.
void FadeInMusic(const std::string& soundID);
/// In two seconds.
void FadeOutMusic(const std::string& soundID);
