/*
 * Short moves on which scenes are built: each function passes its work to a component of the given
 * object or to a shared manager. The fades give a tween to the sprite renderer and return at once,
 * so a caller that needs the end of a fade waits for that time itself. Cover and Uncover return a
 * routine instead, which can be awaited.
 */
#include "game/Scripts/Stagecraft.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Collider.h"

void Show(const Ref<SceneObject>& object) {
    object->SetActive(true);
}

void Hide(const Ref<SceneObject>& object) {
    object->SetActive(false);
}

void SetTappable(const Ref<SceneObject>& object, bool tappable) {
    object->Get<Collider>().SetEnabled(tappable);
}

// The colour becomes white along with the new alpha, so a tint on the sprite is lost. FadeTo
// tweens the alpha alone.
void SetAlpha(const Ref<SceneObject>& object, float alpha) {
    // As a tween, so that it also ends a fade that is under way.
    TweenColor(object->Get<SpriteRenderer>(), engine::WHITE.WithAlpha(alpha), 0);
}

void FadeTo(const Ref<SceneObject>& object, float alpha, float seconds) {
    TweenAlpha(object->Get<SpriteRenderer>(), alpha, seconds);
}

void FadeIn(const Ref<SceneObject>& object, float seconds) {
    // An object already on show fades on from the alpha it has.
    if (!object->IsActive())
        SetAlpha(object, 0);
    Show(object);
    FadeTo(object, 1, seconds);
}

void CrossFade(const Ref<SceneObject>& from, const Ref<SceneObject>& to, float seconds) {
    // The old object stays active at alpha 0 afterwards; hiding it is left to the caller.
    FadeTo(from, 0, seconds);
    FadeIn(to, seconds);
}

void PlayClip(const Ref<SceneObject>& object, std::string_view clip) {
    object->Get<engine::Animator>().Play(clip);
}

Routine Cover() {
    return UIManager::instance->uiTransition->Show(2);
}

Routine Uncover() {
    return UIManager::instance->uiTransition->Hide(2);
}

void HideBars() {
    Header().Hide();
    Footer().Hide();
}

void LockItemBar() {
    UIManager::instance->uiItem->ItemButtonActive(false);
}

void UnlockItemBar() {
    UIManager::instance->uiItem->ItemButtonActive(true);
}

void FadeInMusic(const std::string& soundID) {
    SoundManager::instance->PlayBGM(soundID, 1, false);
}

void FadeOutMusic(const std::string& soundID) {
    SoundManager::instance->StopBGM(soundID, 2);
}
