#pragma once

#include "Commons/Scripts/EngineNames.h"

/// The header, the footer or a like group of the UI, as scripts show and hide it: an object with a canvas group and an
/// alpha tween.
class Bar {
public:
    explicit Bar(const Ref<SceneObject>& object) : object(*object) {}

    /// Inactive, and at alpha 0.
    void Hide() const;
    /// Active, and at alpha 1.
    void Show() const;
    /// These play the tween, and answer how many seconds it takes.
    float FadeIn() const;
    float FadeOut() const;

    void SetAlpha(float alpha) const;
    void SetInteractable(bool interactable) const;

private:
    SceneObject& object;
};
