#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/graphics/Sprite.h"

/// Switches a renderer between sprites. Buttons can send it Change with a name, and ChangeNum with an index.
class SpriteController : public Component {
public:
    std::vector<engine::Sprite> sprites;
    /// The object's own, if it has one.
    Ref<SpriteRenderer> spriteRenderer;

    void Load(Fields& fields) override;
    bool OnMessage(const Message& message) override;

    /// An unknown name changes nothing.
    void Change(std::string_view spriteName);
    void ChangeNum(int num);
    std::string GetNowSprite() const;
    /// -1 if the sprite shown is not in the list.
    int GetNowSpriteNum() const { return IndexOf(GetNowSprite()); }

protected:
    void OnCreate() override;

private:
    int IndexOf(std::string_view spriteName) const;
};
