/*
 * Places dialogue portraits in three slots and tints them so that the speaker stands out. Init
 * indexes the child objects by name; CharaShow then finds portrait and slot, clears what must go,
 * and ends by spotlighting the newcomer. The slots hold names, not objects, and an empty name
 * means a free slot.
 */
#include "Commons/Scripts/UIAssets/UICharacter.h"

#include "Commons/Scripts/BaseAssets/BaseExtention.h"
#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/UIAssets/ImageGroup.h"
#include "engine/ui/Rect.h"

namespace {

// One row per slot: the place that clears the other slots, the place that keeps them, the member
// naming the occupant, and the horizontal anchor from 0 (left) to 1 (right).
struct Slot {
    std::string_view alone;
    std::string_view beside;
    std::string UICharacter::*holder;
    float x;
};

constexpr Slot SLOTS[] = {
    {UICharacter::UI_CHARA_LEFT, UICharacter::UI_CHARA_MULTILEFT, &UICharacter::leftChara, 0},
    {UICharacter::UI_CHARA_RIGHT, UICharacter::UI_CHARA_MULTIRIGHT, &UICharacter::rightChara, 1},
    {UICharacter::UI_CHARA_CENTER, UICharacter::UI_CHARA_MULTICENTER, &UICharacter::centerChara, 0.5F},
};

void Stand(Rect& rect, float x) {
    rect.anchorMin = rect.anchorMax = {x, 0};
    rect.position = {0, 0};
}

} // namespace

void UICharacter::Init() {
    SetCharaObject(BaseExtention::GetChildren(Object()));
}

// Names must be new to the map, so passing the same objects a second time raises as well.
void UICharacter::SetCharaObject(const ObjectList& objects) {
    for (const Ref<SceneObject>& object : objects)
        if (!charaData.emplace(object->name, object).second)
            throw std::invalid_argument("two portraits are named " + object->name);
}

SceneObject* UICharacter::GetCharaObject(const std::string& charaID) const {
    const auto found = charaData.find(charaID);
    return found == charaData.end() ? nullptr : found->second.Get();
}

void UICharacter::CharaShow(const std::string& charaName, std::string_view place) {
    SceneObject* const portrait = GetCharaObject(charaName);
    const Slot* const slot =
        std::ranges::find_if(SLOTS, [&](const Slot& each) { return place == each.alone || place == each.beside; });
    // "None" matches no slot, so it ends here too.
    if (!portrait || slot == std::end(SLOTS))
        return;

    if (place == slot->alone)
        CharaCloseAll();
    else if (this->*slot->holder != charaName)
        CharaClose(this->*slot->holder);
    this->*slot->holder = charaName;

    auto& rect = portrait->Get<Rect>();
    Stand(rect, slot->x);
    // With the pivot on the anchor and a zero offset, the portrait sits flush: at x = 1 its lower
    // right corner meets the parent's.
    rect.pivot = rect.anchorMin;
    portrait->SetActive(true);
    CharaSpot(charaName);
}

// Takes the name by value because CharaCloseAll passes the slot's own string, which the loop below
// clears while still comparing.
void UICharacter::CharaClose(std::string charaName) {
    SceneObject* const portrait = GetCharaObject(charaName);
    if (!portrait)
        return;
    Stand(portrait->Get<Rect>(), 0.5F);
    portrait->SetActive(false);
    // Goes through every slot, as one portrait may be named in two: shown at "Left" and then at
    // "MultiRight", it is in both.
    for (const Slot& slot : SLOTS)
        if (this->*slot.holder == charaName)
            (this->*slot.holder).clear();
}

void UICharacter::CharaCloseAll() {
    for (const Slot& slot : SLOTS)
        CharaClose(this->*slot.holder);
}

void UICharacter::CharaSpot(const std::string& charaName) const {
    const GameSettings& settings = *GameManager::instance->settings;
    const auto tint = [this](const std::string& name, Color color) {
        if (const SceneObject* portrait = GetCharaObject(name))
            portrait->Get<ImageGroup>().SetColor(color);
    };
    for (const Slot& slot : SLOTS)
        tint(this->*slot.holder, settings.CHARA_NONSPOT_COLOR);
    // Comes after the dimming, since the lit portrait is usually in a slot itself.
    tint(charaName, settings.CHARA_SPOT_COLOR);
}
