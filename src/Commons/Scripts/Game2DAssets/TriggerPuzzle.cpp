/*
 * Supplies the shared machinery of the trigger puzzles: loading under a prefix, input
 * subscription, switching the triggers on and off, and judging answers. Derived classes build an
 * input and pass it to Accept directly or through CheckOnce, which adds the failure event and
 * falls silent after success.
 */
#include "Commons/Scripts/Game2DAssets/TriggerPuzzle.h"

#include "engine/core/Fields.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Collider.h"

void TriggerPuzzle::LoadTriggers(Fields& fields, const std::string& prefix) {
    fields.Required(prefix + "Objects", objects);
    fields.Optional(prefix + "Enter", enter);
    fields.Optional(prefix + "Reset", reset);
    fields.Optional(prefix + "Answers", answers);
}

void TriggerPuzzle::SubscribeInput(const engine::Tracked* owner, const std::function<void(int)>& handler) const {
    // The closure holds its own copies of the reference and the handler, so it can outlive this
    // call. The index is read from the name at each release.
    for (const Trigger& piece : objects)
        piece->onRelease.Subscribe(owner, [piece, handler] { handler(piece->Index()); });
}

ObjectList TriggerPuzzle::AllTriggers() const {
    ObjectList all;
    for (const Trigger& trigger : objects)
        all.emplace_back(trigger->Object());
    for (const Trigger& trigger : {enter, reset})
        if (trigger)
            all.emplace_back(trigger->Object());
    return all;
}

void TriggerPuzzle::SetInteractable(bool enabled) const {
    for (const Ref<SceneObject>& trigger : AllTriggers())
        trigger->Get<Collider>().SetEnabled(enabled);
}

void TriggerPuzzle::SetShown(bool active) const {
    for (const Ref<SceneObject>& trigger : AllTriggers())
        trigger->SetActive(active);
}

bool TriggerPuzzle::Accept(const std::string& input) {
    if (std::ranges::find(answers, input) == answers.end())
        return false;
    // Set before the event, so listeners already see the puzzle as cleared.
    isClear = true;
    cleared.Raise();
    return true;
}

void TriggerPuzzle::CheckOnce(std::span<const int> inputs) {
    // Joined without a separator: 1, 0, 2 becomes "102".
    std::string input;
    for (const int digit : inputs)
        input += std::to_string(digit);
    if (!isClear && !Accept(input))
        faild.Raise();
}

SpriteRenderer& TriggerPuzzle::RendererOf(int num) const {
    // Counts by position in the list, while SubscribeInput reports the number in the name, so the
    // two must agree for input to reach the right piece.
    return objects.at(num)->Object().Get<SpriteRenderer>();
}
