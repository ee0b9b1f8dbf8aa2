#pragma once

#include "engine/core/Service.h"
#include "engine/graphics/Box.h"
#include "engine/text/Alignment.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Painter;

/// Immediate-mode drawing over everything else, in window pixels. What is asked for is shown for that frame only.
class Overlay : public Service<Overlay> {
public:
    void Fill(const Box& box, Color color);
    /// A dark panel with a title at its top.
    void Panel(const Box& box, std::string title);
    void Text(const Box& box, std::string text);
    /// Answers whether it was pressed in this frame.
    bool Button(const Box& box, std::string caption);

    void Paint(Painter& painter) const;

private:
    struct Item {
        Box box;
        Color color;
        std::string text;
        Alignment alignment;
    };

    void Add(Item item);

    std::vector<Item> items;
    std::uint64_t frame = 0;
};

} // namespace engine
