#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"

/// Fades what its object draws, by a fixed step in every frame.
class FrameFade : public Component {
public:
    /// The first wins if both are set.
    bool isFadeOut = false;
    bool isFadeIn = false;
    /// Destroys the object at the end of a fade-out.
    bool isFinishDestroy = false;
    /// Leaves `alfa` where the fade ended, so that the opposite one can follow.
    bool fadechain = false;
    /// Alpha per frame.
    float speed = 0.01F;
    std::function<void()> onCompleteFadeIn;
    std::function<void()> onCompleteFadeOut;

    /// The colour that the next frame shows; taken from the visual at the start.
    float red = 1;
    float green = 1;
    float blue = 1;
    float alfa = 1;
    bool ismyFadeEnd = false;

    void Load(Fields& fields) override;

    /// Makes the visual transparent, ready for a new fade.
    void InitFade();

protected:
    virtual engine::Tinted& Visual() const = 0;

    void OnStart() override;
    void OnUpdate() override;

private:
    void End(float nextAlfa, const std::function<void()>& onComplete);
};

class myFade : public FrameFade {
    engine::Tinted& Visual() const override { return Object().Get<Image>(); }
};

class myFadeSprite : public FrameFade {
    engine::Tinted& Visual() const override { return Object().Get<SpriteRenderer>(); }
};
