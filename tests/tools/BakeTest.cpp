/*
 * Bakes small sources, written into a scratch folder for each test, and reads back the manifests,
 * pixels, sound levels or reported problems. Write and Draw fill the content folder, Run bakes it,
 * and RunWell also expects no problem and returns how much was made. The output and the cache
 * outlive a run, so a test that bakes twice sees what the second run leaves alone, renders again
 * or removes.
 */
#include "bake/Bakery.h"
#include "bake/Wave.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <webp/decode.h>

namespace bake {
namespace {

using nlohmann::json;
using namespace testing;

class BakeTest : public Test {
protected:
    BakeTest() { WriteFile(scratch / "font.ttf", "font"); }

    void Write(const std::string& name, const std::string& text) { WriteFile(scratch / "content" / name, text); }

    /// The body begins on line 2.
    void Draw(const std::string& name, const std::string& body) {
        // Marks without data-pivot get the centre of this view box, which is the 640, 960 of the
        // expected manifests.
        Write("art/" + name + ".svg", "<svg viewBox='0 0 1280 1920'>\n" + body + "</svg>");
    }

    Report Run() {
        return Bake({scratch / "content", Baked(""), scratch / "cache", scratch / "font.ttf", YORUN_SOUND_BANK});
    }

    int RunWell() {
        const Report report = Run();
        EXPECT_THAT(report.problems, IsEmpty());
        return report.made;
    }

    fs::path Baked(const std::string& name) const { return scratch / "baked" / name; }
    json Manifest(const std::string& picture) const { return json::parse(ReadFile(Baked("art/" + picture + ".json"))); }

    json SpriteOf(const std::string& picture, const std::string& name) const {
        const json manifest = Manifest(picture);
        for (const json& sprite : manifest["sprites"])
            if (sprite["name"] == name)
                return sprite;
        return {};
    }

    /// Red, green, blue and alpha.
    std::vector<int> Pixel(const std::string& sprite, int x, int y) const {
        const std::string webp = ReadFile(Baked("art/" + sprite + ".webp"));
        int width = 0, height = 0;
        const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
            WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(webp.data()), webp.size(), &width, &height), WebPFree);
        // Rows follow each other without gaps, four bytes to a pixel: (5, 5) in a sprite 60 wide
        // begins at byte 1220. The point must lie inside the sprite.
        const uint8_t* pixel = pixels.get() + 4 * (y * width + x);
        return {pixel, pixel + 4};
    }

    ScratchFolder scratch;
};

TEST_F(BakeTest, CutsAPictureIntoObjectsAndSceneryInTheOrderDrawn) {
    Draw("room", R"(
        <rect width='100' height='50'/>
        <g id='Box' data-tap='1 2 300 400' data-pivot='10 20' data-start='inactive untappable'>
          <rect x='200' y='200' width='10' height='10'/>
          <g id='Icon' data-sprite='' data-box='0 0 40 30' data-slice='1 2 3 4'><rect width='5' height='5'/></g>
          <rect x='220' y='200' width='10' height='10'/>
          <g id='Lid' data-object=''/>
          <rect x='300' y='300' width='10' height='10'/>
        </g>)");
    RunWell();
    // Icon is only a sprite and does not end Box's own, so the rectangles around it share one
    // sprite from x 200 to 230; the bare gap from 210 to 220 keeps that one from being opaque. Lid
    // is an object and does end it: what Box draws afterwards becomes Scenery2. Icon's box is the
    // marked 40 by 30, not the 5 by 5 it draws.
    EXPECT_EQ(Manifest("room"), R"({
        "objects": [
            {"name": "Scenery1", "pivot": [640, 960]},
            {"name": "Box", "pivot": [10, 20], "tap": [1, 2, 300, 400], "inactive": true, "untappable": true,
             "objects": [{"name": "Lid", "pivot": [640, 960]}, {"name": "Scenery2", "pivot": [640, 960]}]}],
        "sprites": [
            {"name": "Scenery1", "box": [0, 0, 100, 50], "pivot": [640, 960], "opaque": true},
            {"name": "Box", "box": [200, 200, 30, 10], "pivot": [10, 20], "opaque": false},
            {"name": "Icon", "box": [0, 0, 40, 30], "pivot": [640, 960], "opaque": false, "slice": [1, 2, 3, 4]},
            {"name": "Scenery2", "box": [300, 300, 10, 10], "pivot": [640, 960], "opaque": true}]})"_json);
}

TEST_F(BakeTest, ACutGroupKeepsItsAncestorsTransformClipAndStyle) {
    Draw("lib/shared", "<clipPath id='window'><rect width='30' height='500'/></clipPath>");
    Draw("room", R"svg(<g transform='translate(100 200) scale(2)' clip-path='url(#window)' opacity='.5' fill='#f00'>
                         <g id='A' data-object=''><rect width='50' height='50'/></g></g>)svg");
    RunWell();
    // The clip cuts the 50 by 50 square to 30 by 50, and the group's scale and shift make that 60
    // by 100 at 100, 200. In the pixel below, half of 255 may round either way.
    EXPECT_EQ(SpriteOf("room", "A")["box"], json({100, 200, 60, 100}));
    EXPECT_THAT(Pixel("room/A", 5, 5), ElementsAre(255, 0, 0, AnyOf(127, 128)));
}

TEST_F(BakeTest, AMeasuredTapAreaLeavesOutShadowsAndFitsAFinger) {
    Draw("room", R"(
        <g id='Big' data-tap=''><rect width='500' height='500' opacity='.5'/><rect x='100' y='100' width='200' height='150'/></g>
        <g id='Small' data-tap=''><rect x='600' y='600' width='20' height='200' opacity='.3'/></g>)");
    RunWell();
    EXPECT_EQ(Manifest("room")["objects"][0]["tap"], json({100, 100, 200, 150}));
    // Nothing in Small is solid, so its faint rectangle counts, unlike the one in Big. Its width
    // of 20 grows to 120 about the centre, 610, and so starts at 550; the height of 200 is already
    // enough.
    EXPECT_EQ(Manifest("room")["objects"][1]["tap"], json({550, 600, 120, 200}));
}

TEST_F(BakeTest, IdsAreFoundInThePictureFirstAndAPlacedPictureKeepsItsOwn) {
    Draw("lib/shared", "<rect id='tile' width='8' height='8' fill='#00f'/>");
    Draw("inner",
         R"(<use href='#tile'/><g id='Off' data-object='' data-start='inactive'><rect width='99' height='99'/></g>)");
    Draw("outer", R"(<g id='First' data-object=''><rect id='tile' width='8' height='8' fill='#0f0'/></g>
                     <g id='Both' data-object=''><use href='#tile'/><image href='inner.svg' x='8' width='2560' height='3840'/></g>)");
    RunWell();
    // The inner picture is placed at twice its size, so its tile spans x 8 to 24 and reaches down
    // to 16. Were the inactive Off drawn too, its 99 would stretch the box far beyond that.
    EXPECT_EQ(SpriteOf("outer", "Both")["box"], json({0, 0, 24, 16}));
    // The green tile of outer hides the shared blue one, but only for outer itself: inner has none
    // of its own and falls back on the shared one.
    EXPECT_THAT(Pixel("outer/Both", 4, 4), ElementsAre(0, 255, 0, 255));
    EXPECT_THAT(Pixel("outer/Both", 12, 4), ElementsAre(0, 0, 255, 255));
}

TEST_F(BakeTest, ALargeSpriteHasAHalfSizeCopyThatAveragesItsPixels) {
    std::string stripes;
    // Blue columns at the odd x alternate with the red beneath them, so each pixel of the half
    // copy there averages one of each, near 127 for both.
    for (int x = 1; x < 100; x += 2)
        stripes += fmt::format("<rect x='{}' width='1' height='300' fill='#00f'/>", x);
    Draw("room", "<g id='Large' data-object=''><rect width='401' height='300' fill='#f00'/>" + stripes + R"(</g>
        <g id='Sliced' data-sprite='' data-slice='8 8 8 8'><rect y='400' width='400' height='400'/></g>
        <g id='Small' data-object=''><rect y='900' width='320' height='320'/></g>)");
    RunWell();
    const auto size = [&](const std::string& sprite) {
        const std::string webp = ReadFile(Baked("art/room/" + sprite + ".webp"));
        int width = 0, height = 0;
        WebPGetInfo(reinterpret_cast<const uint8_t*>(webp.data()), webp.size(), &width, &height);
        return std::pair(width, height);
    };
    EXPECT_EQ(SpriteOf("room", "Large")["half"], true);
    EXPECT_EQ(size("Large.half"), std::pair(201, 150)) << "rounded up";
    EXPECT_THAT(Pixel("room/Large.half", 20, 20),
                ElementsAre(AllOf(Gt(100), Lt(156)), Lt(30), AllOf(Gt(100), Lt(156)), 255));
    for (const char* whole : {"Sliced", "Small"}) {
        EXPECT_FALSE(SpriteOf("room", whole).contains("half")) << whole;
        EXPECT_FALSE(fs::exists(Baked("art/room/" + std::string(whole) + ".half.webp"))) << whole;
    }
}

TEST_F(BakeTest, RendersOnlyWhatChangedAndRemovesWhatIsGone) {
    Draw("lib/shared", "<rect id='tile' width='8' height='8'/>");
    Draw("a", "<use href='#tile'/><g id='Other' data-object=''><rect width='5' height='5'/></g>");
    Draw("old/b", "<rect width='6' height='6'/>");
    // Sprites are counted: Scenery1 and Other of a, and the one of old/b. The library picture adds
    // none.
    EXPECT_EQ(RunWell(), 3);
    EXPECT_EQ(RunWell(), 0);

    Draw("lib/shared", "<rect id='tile' width='9' height='9'/>");
    fs::remove(scratch / "content/art/old/b.svg");
    // Only Scenery1 uses the tile, so Other is not rendered again although it lies in the same
    // picture. The folder old, now empty, goes with its last picture.
    EXPECT_EQ(RunWell(), 1);
    EXPECT_EQ(SpriteOf("a", "Scenery1")["box"], json({0, 0, 9, 9}));
    EXPECT_FALSE(fs::exists(Baked("art/old")));

    Draw("a", "<use href='#gone'/>");
    EXPECT_THAT(Run().problems, SizeIs(1));
    EXPECT_TRUE(fs::exists(Baked("art/a/Other.webp"))) << "a broken picture keeps its last good output";
}

TEST_F(BakeTest, ABrokenPictureIsReportedWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"\n<use href='#nothing'/>", "3: unknown id \"#nothing\""},
        {"<g id='a'/>\n<g id='a'/>", "3: duplicate id \"a\", first used on line 2"},
        {"<g>\n</a>", "3: Start-end tags mismatch"},
        {"<g id='A' data-tap='1 2 3'/>", "2: bad mark data-tap"},
        {"<g id='A' data-object='' data-start='hidden'/>", "2: bad mark data-start"},
        {"<g id='A' data-objet=''/>", "2: bad mark data-objet"},
        {"<g data-object=''/>", "2: a marked group needs an id"},
        {"<g id='A' data-tap=''/>", "2: this group draws nothing"},
        {"<g id='A' data-sprite=''/>", "2: this sprite draws nothing"},
        {"<defs>\n<g id='A' data-sprite=''/></defs>", "3: a mark has no effect"},
        {"<image href='none.svg'/>", "2: unknown picture"},
        {"<image href='bad.svg'/>", "2: \"bad.svg\" is placed inside itself"},
    };
    for (const auto& [body, expected] : cases) {
        // Each case overwrites the same picture, so exactly one problem is expected at a time.
        Draw("bad", body);
        EXPECT_THAT(Run().problems, ElementsAre(HasSubstr("art/bad.svg:" + expected))) << body;
    }
}

TEST_F(BakeTest, OtherBrokenSourcesAreReportedWithFileAndLine) {
    const std::string row = "a,System,,Top,None,,True,Hello\n", end = ",End,,,,,True,\n";
    const std::array<std::string, 3> cases[] = {
        {"scenes/A.yaml", "objects:\n  A: [1, 2}\n", "2: "},
        {"data/settings.json", "{\n\"a\": }", "2: "},
        {"data/dialogue/a.csv", "// note\na,System,,Top,None,,True,Hello, you\n", "2: a row has eight cells"},
        {"data/dialogue/a.csv", "a,System,,Middle,None,,True,Hello\n", "1: unknown position"},
        {"data/dialogue/a.csv", row + ",End,,,,,1,\n", "2: the seventh cell"},
        {"data/dialogue/a.csv", row + end + row + end, "3: duplicate id"},
        {"data/dialogue/a.csv", row + "b" + row + end, "1: the dialogue \"a\" has no End row"},
        {"audio/a.sox", "# note\nlayer synth 1 kazoo\n", "2: sox FAIL"},
        {"audio/a.sox", "layer synth 1 sine 440\nloop\n", "2: expected one number"},
        {"audio/a.abc", "X:1\nM:4/4\nL:1/8\nK:C\nC8|C7|C8|\n", "5: "},
    };
    for (const auto& [name, text, expected] : cases) {
        Write(name, text);
        EXPECT_THAT(Run().problems, ElementsAre(HasSubstr(name + ":" + expected))) << text;
        // A source left behind would be reported again with the next case and break the
        // expectation of a single problem.
        fs::remove(scratch / "content" / name);
    }
}

TEST_F(BakeTest, DialogueIsJoinedByFileNameBehindItsHeaderLines) {
    // Written in the opposite order, so that only the names can put 1 before 2. The missing last
    // line break, the note, the blank line and the carriage returns must not show in the result.
    Write("data/dialogue/2.csv", "b,System,,,,,True,Two\n,End,,,,,True,");
    Write("data/dialogue/1.csv", "// note\r\n\r\na,System,,,,,True,One\r\n,End,,,,,True,\r\n");
    RunWell();
    const auto lines = ReadLines(Baked("data/yorun_STAGE.csv"));
    ASSERT_GE(lines.size(), 39u);
    EXPECT_THAT(std::vector(lines.begin() + 39, lines.end()),
                ElementsAre("a,System,,,,,True,One", ",End,,,,,True,", "b,System,,,,,True,Two", ",End,,,,,True,"));
}

TEST_F(BakeTest, ALoopIsExactlyAsLongAsItsScore) {
    // Two voices, a repeat, a change of tempo and closing rests: four bars of 1 s and two of 2 s.
    Write("audio/tune.abc", "X:1\nM:2/4\nL:1/4\nQ:1/4=120\n%%bake loop\nK:C\n"
                            "V:1\n|: CE | G2 :| [Q:1/4=60] c z | z2 |\nV:2\n|: C,2 | G,2 :| C,2 | z2 |\n");
    RunWell();
    const Wave wave = Wave::Read(Baked("audio/tune.ogg"));
    // The second voice's last note ends at 6 s, so the closing 2 s of rest must be kept.
    EXPECT_DOUBLE_EQ(wave.Seconds(), 8);
    EXPECT_NEAR(wave.Loudness(8), -24, 0.5);
}

TEST_F(BakeTest, WhatRingsOnPastALoopsEndIsHeardAtItsBeginning) {
    // Sounds from 1.5 s to 2.5 s: only if the second half wraps round is there a whole second of tone in the loop.
    Write("audio/hum.sox", "layer synth 1 sine 200 pad 1.5\nloop 2\n");
    RunWell();
    const Wave wave = Wave::Read(Baked("audio/hum.ogg"));
    EXPECT_DOUBLE_EQ(wave.Seconds(), 2);
    // One second of tone in two has half the energy of unbroken tone, which is 3 dB less. Had the
    // part after 2 s been cut off, a quarter would be left and the difference would be 6 dB.
    EXPECT_NEAR(wave.Loudness(0.25) - wave.Loudness(2), 3, 0.3);
}

TEST_F(BakeTest, EffectsAreLevelledButNeverClip) {
    Write("audio/quiet.sox", "layer synth 0.5 sine 440 gain -40\n");
    Write("audio/spike.sox",
          "layer synth 0.004 sine 1000 fade 0.002 0.004 0.002 pad 0 0.2\neffects gain 0\nloudness -3\n");
    RunWell();
    EXPECT_NEAR(Wave::Read(Baked("audio/quiet.ogg")).Loudness(0.2), -18, 0.5);
    // The burst lasts 4 ms, so bringing it to the loudness asked for would drive its peaks past
    // full scale; the limit on the peak has to win.
    EXPECT_LT(Wave::Read(Baked("audio/spike.ogg")).PeakDecibels(), -0.5);
}

} // namespace
} // namespace bake
