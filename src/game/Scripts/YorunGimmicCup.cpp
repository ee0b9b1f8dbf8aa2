/*
 * Gives a number pad the look of threads that move round a cup. The base class handles the input,
 * and a disabled renderer marks the empty place.
 */
#include "game/Scripts/YorunGimmicCup.h"

#include "engine/graphics/SpriteRenderer.h"
#include "game/Scripts/Stagecraft.h"

void YorunGimmicCup::OnCreate() {
    GimmicTenkey::OnCreate();
    // Taken before a thread has moved, so each sprite's index is its home place.
    for (int place = 0; place < std::ssize(tenkeyObjects); ++place)
        initSprites.push_back(RendererOf(place).sprite);
}

void YorunGimmicCup::NumberDisplay(int num) {
    GimmicTenkey::NumberDisplay(num);
    // Filling the empty place must come before the tapped one is switched off, or the loop would
    // fill that one too. The sprite can be looked up by `num` because a moved thread takes no more
    // taps.
    for (int place = 0; place < std::ssize(tenkeyObjects); ++place)
        if (!RendererOf(place).IsEnabled())
            SetPlace(place, initSprites.at(num), true);
    RendererOf(num).SetEnabled(false);
    SetTappable(tenkeyObjects[num]->Object(), false);
}

void YorunGimmicCup::OnTenkeyReset() {
    GimmicTenkey::OnTenkeyReset();
    const int places = static_cast<int>(tenkeyObjects.size());
    for (int place = 0; place < places; ++place)
        SetPlace(place, initSprites[place], false);
    RendererOf(places - 1).SetEnabled(false);
}

void YorunGimmicCup::SetPlace(int place, engine::Sprite thread, bool moved) const {
    SpriteRenderer& renderer = RendererOf(place);
    renderer.sprite = thread;
    renderer.color = moved ? engine::GREY : engine::WHITE;
    renderer.SetEnabled(true);
    SetTappable(renderer.Object(), !moved);
}
