/*
 * Checks text from bytes to laid-out glyphs: decoding UTF-8, breaking lines by Japanese rules,
 * parsing style tags, and a label's reports of overflow and missing glyphs. The layout tests
 * flatten the result with Lines, so a whole layout compares as one string.
 */
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

std::string Lines(const TextLayout& layout) {
    std::u32string text;
    for (const TextLayout::Line& line : layout.lines) {
        for (const TextLayout::Glyph& glyph : line.glyphs)
            text += glyph.character;
        // Each line ends with a bar, so a trailing empty line shows as a second bar and a layout
        // with no lines gives an empty string.
        text += U'|';
    }
    return EncodeUtf8(text);
}

TEST(Utf8, CountsCharactersAndSurvivesBrokenBytes) {
    EXPECT_EQ(CountCharacters("aあ𠮷"), 3U);
    // The two bytes of the cut-off sequence become one replacement character, and the z after them
    // is not swallowed.
    EXPECT_THAT(SplitCharacters("a\xE3\x81z花\xE3"), testing::ElementsAre("a", "\uFFFD", "z", "花", "\uFFFD"));
}

TEST(TextLayout, BreaksLinesTheJapaneseWay) {
    const support::TestApplication app;
    // At size 10 and width 40, four full-width characters fit. A full stop or small っ may not
    // begin a line, nor 「 end one, so a neighbour moves along: え joins 。 on the second line. If no
    // break is allowed, as in a run of full stops, the line is cut at the width, and a glyph wider
    // than the line still gets one.
    const std::pair<const char*, const char*> cases[] = {
        {"あいうえ", "あいうえ|"},
        {"あいうえお", "あいうえ|お|"},
        {"あいうえ。お", "あいう|え。お|"},
        {"あいう「えお」", "あいう|「えお」|"},
        {"あいうきっと", "あいう|きっと|"},
        {"あいうえ\nお\n", "あいうえ|お||"},
        {"あい<b>うえ</b>お", "あいうえ|お|"},
        {"あい night", "あい|night|"},
        {"。。。。。", "。。。。|。|"},
        {"<size=90>あ</size>い", "あ|い|"},
        {"", ""},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Lines(TextLayout(text, {.fontSize = 10, .wrapWidth = 40})), lines);
}

TEST(TextLayout, TagsNestAndAnythingElseIsText) {
    const support::TestApplication app;
    // The third closing color tag matches nothing and vanishes without becoming a glyph. The
    // widths 10 + 20 + 10 + 10 add up to 50.
    const TextLayout nested("<color=#FF000080>あ<b><color=#00ff00><size=200%>い</size></color>う</b></color></color>え",
                            {.fontSize = 10});
    const auto& glyphs = nested.lines.at(0).glyphs;
    ASSERT_EQ(glyphs.size(), 4U);
    EXPECT_EQ(glyphs[1].color, (Color{0, 1, 0, 1}));
    EXPECT_NEAR(glyphs[2].color.value().a, 0.5, 0.01);
    EXPECT_TRUE(glyphs[2].bold);
    EXPECT_FALSE(glyphs[3].bold || glyphs[3].color);
    EXPECT_EQ(nested.size, Vec2(50, 30));

    // Just the well-formed bold tag disappears. The unknown tag, the color given by name, the
    // negative size and the unfinished tag stay as text.
    EXPECT_EQ(Lines(TextLayout("1<2<b>3<i><color=red><size=-1><b", {})), "1<23<i><color=red><size=-1><b|");
}

TEST(Label, ReportsOverflowAndMissingGlyphs) {
    support::TestApplication app;
    app.Load("objects: {UI: {Canvas: {}, children: {Text: {Rect: {box: [0, 0, 144, 120]}, Label: {}}}}}");
    auto& label = app.Get<Label>("Text");
    label.text = "よるんの花。";
    EXPECT_FALSE(label.Overflows());
    EXPECT_TRUE(label.Layout().missing.empty());

    label.text += "🦊🦊";
    EXPECT_TRUE(label.Overflows());
    // The fox occurs twice in the text but is listed once.
    EXPECT_EQ(EncodeUtf8(label.Layout().missing), "🦊");
}

} // namespace
} // namespace engine
