/*
 * Gives one colour to all the tinted graphics found at and below an object. The list is gathered
 * by Init, so a graphic added later keeps its own colour until Init runs again.
 */
#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/graphics/Tinted.h"

/// Tints everything that its object and those below it draw.
class ImageGroup : public Component {
public:
    void Init() { UpdateColors(); }

    Color GetColor() const { return color; }
    void SetColor(Color value) {
        // Stored even while the list is empty, so a colour set before Init is applied by it.
        color = value;
        for (const Ref<engine::Tinted>& graphic : graphics)
            graphic->color = color;
    }

protected:
    void OnStart() override { Init(); }

private:
    void UpdateColors() {
        const std::vector<engine::Tinted*> found = Object().FindAll<engine::Tinted>();
        graphics.assign(found.begin(), found.end());
        // Replaces the graphics' own colours, with white if none was set.
        SetColor(color);
    }

    Color color = engine::WHITE;
    std::vector<Ref<engine::Tinted>> graphics;
};
