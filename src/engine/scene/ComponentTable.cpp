/*
 * Registers the engine's component types, so that scene loading can construct them from text. Each
 * Add stores a function that makes a default-constructed component, which SceneDraft::Finish later
 * looks up and attaches to an object.
 */
#include "engine/scene/ComponentTable.h"

#include "engine/animation/AlphaTween.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ShownWith.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/storage/Database.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sketch.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TransitionEffect.h"

namespace engine {

// Look-up is by exact, case-sensitive text, so renaming an entry breaks the scene files that use
// it. A name also needs an upper-case letter, or SceneDraft::Describe takes the key for a plain
// property and never asks this table.
void AddEngineComponents(ComponentTable& table) {
    table.Add<AlphaTween>("AlphaTween");
    table.Add<Animator>("Animator");
    table.Add<AudioSource>("AudioSource");
    table.Add<Button>("Button");
    table.Add<Camera>("Camera");
    table.Add<Canvas>("Canvas");
    table.Add<CanvasGroup>("CanvasGroup");
    table.Add<Collider>("Collider");
    table.Add<Database>("Database");
    table.Add<FlatCollider>("FlatCollider");
    table.Add<Image>("Image");
    table.Add<Label>("Label");
    table.Add<Rect>("Rect");
    table.Add<ScrollView>("ScrollView");
    table.Add<ShownWith>("ShownWith");
    table.Add<Sketch>("Sketch");
    table.Add<Slider>("Slider");
    table.Add<SpriteRenderer>("SpriteRenderer");
    table.Add<Toggle>("Toggle");
    table.Add<TransitionEffect>("TransitionEffect");
}

} // namespace engine
