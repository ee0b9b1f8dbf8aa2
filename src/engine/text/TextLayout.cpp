/*
 * Breaks styled glyphs into measured lines and draws them aligned in a box. The constructor reads
 * the tags, asks the line breaking library where lines may end, looks up the advances, then fills
 * lines greedily. Paint uses only the stored lines and sizes, so one layout can be drawn in
 * different boxes and colours.
 */
#include "engine/text/TextLayout.h"

#include "engine/graphics/Painter.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <linebreak.h>

#include <algorithm>

namespace engine {
namespace {

/// How far the middle of a full-width character lies above the baseline, in font sizes.
constexpr float MIDDLE_HEIGHT = 0.38F;
/// Lets a line that fits exactly fit in spite of rounding.
constexpr float SLACK = 0.05F;

/// For each glyph, whether a line may or must end after it.
std::vector<char> FindBreaks(const std::vector<TextLayout::Glyph>& glyphs) {
    // The static makes the library's set-up run once, before its first use.
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<utf32_t> characters(glyphs.size());
    // The library would let these begin a line, so it is shown the repeat mark in their place, which may not.
    constexpr std::u32string_view CLINGING = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー～";
    std::ranges::transform(glyphs, characters.begin(), [&](const TextLayout::Glyph& glyph) {
        return CLINGING.find(glyph.character) == std::u32string_view::npos ? glyph.character : U'々';
    });
    std::vector<char> breaks(glyphs.size());
    set_linebreaks_utf32(characters.data(), characters.size(), "ja", breaks.data());
    return breaks;
}

} // namespace

TextLayout::TextLayout(std::string_view richText, const TextStyle& style) {
    const std::vector<Glyph> glyphs = ReadRichText(richText, style);
    if (glyphs.empty())
        return;
    const std::vector<char> breaks = FindBreaks(glyphs);
    std::vector<float> advances;
    for (const Glyph& glyph : glyphs) {
        // Control characters such as line feeds take no width and are not looked up, so they are
        // not reported as missing.
        const std::optional<float> advance = glyph.character < U' ' ? 0 : Font::Get().Advance(glyph.character);
        if (!advance && missing.find(glyph.character) == std::u32string::npos)
            missing += glyph.character;
        // A character that the font lacks is given the width of one full font size.
        advances.push_back(advance.value_or(1) * glyph.fontSize);
    }

    const auto addLine = [&](std::size_t begin, std::size_t end) {
        Line& line = lines.emplace_back();
        float pen = 0;
        float largest = 0;
        for (std::size_t i = begin; i < end; ++i) {
            // Spaces move the pen but are not stored, and the width is taken only at visible
            // glyphs, so trailing spaces do not shift centred or right-aligned text.
            if (glyphs[i].character > U' ') {
                line.glyphs.emplace_back(glyphs[i]).x = pen;
                line.width = pen + advances[i];
                largest = std::max(largest, glyphs[i].fontSize);
            }
            pen += advances[i];
        }
        // A blank line takes its height from the glyph where it begins. After a final line feed
        // begin equals the glyph count, hence the min.
        if (line.glyphs.empty())
            largest = glyphs[std::min(begin, glyphs.size() - 1)].fontSize;
        line.top = size.y;
        line.bottom = line.top + largest * style.lineSpacing;
        // For size 48 and spacing 1.5 the line is 72 high, and its baseline lies 36 + 18.24 =
        // 54.24 below its top.
        line.baseline = (line.top + line.bottom) / 2 + largest * MIDDLE_HEIGHT;
        size = {std::max(size.x, line.width), line.bottom};
    };

    std::size_t begin = 0;
    std::size_t lastBreak = 0; // Where the next line could begin.
    float width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        width += advances[i];
        const bool overfull = style.wrapWidth > 0 && width > style.wrapWidth + SLACK && glyphs[i].character > U' ';
        if (glyphs[i].character == U'\n' || (overfull && i > begin)) {
            // A line feed stays in the line it ends. An overfull line ends at its last permitted
            // break, or just before glyph i if it has none; i > begin ensures that each line takes
            // at least one glyph.
            const std::size_t end = !overfull ? i + 1 : lastBreak > begin ? lastBreak : i;
            addLine(begin, end);
            begin = end;
            // Steps back so that glyphs after the break are measured again for the new line: with
            // the break at 5 and i at 8, the loop resumes at 5.
            i = end - 1;
            width = 0;
        } else if (breaks[i] == LINEBREAK_ALLOWBREAK) {
            lastBreak = i + 1;
        }
    }
    addLine(begin, glyphs.size());
}

void TextLayout::Paint(Painter& painter, const Box& box, Alignment alignment, Color color, bool plain) const {
    const Vec2 share = Fractions(alignment);
    const float top = box.y + (box.height - size.y) * share.y;
    for (const Line& line : lines) {
        const Vec2 pen(box.x + (box.width - line.width) * share.x, top + line.baseline);
        const float height = line.bottom - line.top;
        // Widened by a line height at either side and half of one above and below, so that glyphs
        // reaching past their line are not culled too early.
        const Box reach{pen.x - height, top + line.top - height / 2, line.width + 2 * height, 2 * height};
        if (painter.placement.Visible(reach).IsEmpty())
            continue;
        for (const Glyph& glyph : line.glyphs) {
            const Color own = glyph.color && !plain ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
            painter.Glyph(glyph.character, glyph.fontSize, glyph.bold, pen + Vec2(glyph.x, 0), own);
        }
    }
}

} // namespace engine
