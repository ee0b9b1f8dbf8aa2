#pragma once

#include "engine/graphics/Box.h"
#include "engine/text/Alignment.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Painter;

/// How a text is set where its tags say nothing else.
struct TextStyle {
    float fontSize = 48;
    float lineSpacing = 1.5F; ///< The height of a line, in font sizes.
    bool bold = false;
    float wrapWidth = 0; ///< At 0, lines end only at line feeds.

    bool operator==(const TextStyle&) const = default;
};

/// Rich text broken into lines by the Unicode rules, so that no line begins with "。" or ends with "「". It knows
/// `<b>`, `<color=#RRGGBB>` or `<color=#RRGGBBAA>`, and `<size=40>` or `<size=120%>`, each with its closing tag;
/// anything else in angle brackets is plain text. Measured in the unit of the font size, with y down.
struct TextLayout {
    struct Glyph {
        char32_t character = 0;
        float fontSize = 0;
        bool bold = false;
        std::optional<Color> color;
        float x = 0; ///< Of the pen, from the beginning of its line.
    };

    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
        float top = 0;
        float baseline = 0;
        float bottom = 0;
    };

    TextLayout() = default;
    /// Needs a Font.
    TextLayout(std::string_view richText, const TextStyle& style);

    /// Draws the lines that can be seen. A glyph's own colour replaces `color` but for its alpha; a `plain` text
    /// ignores those colours.
    void Paint(Painter& painter, const Box& box, Alignment alignment, Color color, bool plain = false) const;

    std::vector<Line> lines;
    Vec2 size{0};
    /// The characters that the font lacks.
    std::u32string missing;
};

} // namespace engine
