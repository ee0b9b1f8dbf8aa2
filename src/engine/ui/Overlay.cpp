/*
 * Collects items during a frame and paints them in the order they were added, so that later ones
 * lie on top. The first item of a new frame throws out the old list.
 */
#include "engine/ui/Overlay.h"

#include "engine/core/Clock.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr TextStyle STYLE{.fontSize = 13};
constexpr Color PANEL{0, 0, 0, 0.65F};
constexpr Color BUTTON{0.35F, 0.35F, 0.45F, 1};

} // namespace

void Overlay::Fill(const Box& box, Color color) {
    Add({box, color, "", Alignment::Top});
}

void Overlay::Panel(const Box& box, std::string title) {
    Add({box, PANEL, std::move(title), Alignment::Top});
}

void Overlay::Text(const Box& box, std::string text) {
    // The background is fully transparent, so only the text shows.
    Add({box, WHITE.WithAlpha(0), std::move(text), Alignment::TopLeft});
}

bool Overlay::Button(const Box& box, std::string caption) {
    Add({box, BUTTON, std::move(caption), Alignment::Center});
    // The answer comes at once from the pointer, while the item itself waits for Paint.
    return Pointer::Get().WasPressed() && box.Contains(Pointer::Get().WindowPosition());
}

void Overlay::Paint(Painter& painter) const {
    // In a frame that added nothing the list is still the old one, and must not be shown again.
    if (frame != Clock::Get().Frame())
        return;
    painter.placement = {.clip = Screen::Get().Bounds()};
    for (const Item& item : items) {
        painter.Fill(item.box, item.color);
        TextLayout(item.text, STYLE).Paint(painter, item.box, item.alignment, WHITE);
    }
}

void Overlay::Add(Item item) {
    if (frame != Clock::Get().Frame()) {
        frame = Clock::Get().Frame();
        items.clear();
    }
    items.push_back(std::move(item));
}

} // namespace engine
