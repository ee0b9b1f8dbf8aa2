/*
 * Swaps the sprite of one renderer, picked from a fixed list by name or by index. Change turns a
 * name into an index and hands it to ChangeNum, which does the assignment.
 */
#include "Commons/Scripts/Game2DAssets/SpriteController.h"

#include "engine/core/Fields.h"
#include "engine/graphics/SpriteRenderer.h"

void SpriteController::Load(Fields& fields) {
    fields.Required("sprites", sprites);
    fields.Optional("spriteRenderer", spriteRenderer);
}

void SpriteController::OnCreate() {
    if (auto* own = Object().Find<SpriteRenderer>())
        spriteRenderer = own;
}

bool SpriteController::OnMessage(const Message& message) {
    // For ChangeNum the text must begin with a number, or std::stoi throws.
    if (message.name == "Change")
        Change(message.text);
    else if (message.name == "ChangeNum")
        ChangeNum(std::stoi(message.text));
    else
        return false;
    return true;
}

void SpriteController::Change(std::string_view spriteName) {
    // The test keeps the -1 for an unknown name away from ChangeNum.
    if (const int num = IndexOf(spriteName); num >= 0)
        ChangeNum(num);
}

void SpriteController::ChangeNum(int num) {
    // An index outside the list throws std::out_of_range and leaves the sprite as it was.
    spriteRenderer->sprite = sprites.at(num);
}

std::string SpriteController::GetNowSprite() const {
    return std::string(spriteRenderer->sprite.Name());
}

int SpriteController::IndexOf(std::string_view spriteName) const {
    const auto found = std::ranges::find(sprites, spriteName, &engine::Sprite::Name);
    return found == sprites.end() ? -1 : static_cast<int>(found - sprites.begin());
}
