#pragma once

#include "engine/graphics/Box.h"
#include "engine/graphics/Tinted.h"
#include "engine/text/Alignment.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Rich text, in its rectangle under a canvas and around its object's origin in the world. Sizes are in page pixels;
/// the glyphs are drawn at the screen's real resolution.
class Label : public Tinted {
public:
    std::string text;
    float fontSize = 48;
    float lineSpacing = 1.5F; ///< The height of a line, in font sizes.
    Alignment alignment = Alignment::Center;
    bool bold = false;
    bool wrap = true;
    /// The colour of a shadow just below the glyphs.
    Color shadow{0, 0, 0, 0};
    /// The size of its box in the world. Without one the text is aligned to the origin and does not wrap.
    Vec2 size{0};

    /// The present text as it is set in the label's box.
    const TextLayout& Layout();
    /// Whether the text needs more room than the box has.
    bool Overflows();

    void Load(Fields& fields) override;
    void Paint(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 BoxSize() const;
    const TextLayout& LayOut(float width);

    TextLayout layout;
    std::string laidOutText;
    TextStyle laidOutStyle;
};

} // namespace engine
