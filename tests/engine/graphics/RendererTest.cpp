/*
 * Renders small scenes onto a tiny screen and reads the pixels back to check order, placement,
 * decoding, caching and partial redraws. Pictures are made on the spot: a bitmap is encoded into a
 * temporary file, described by an entry in a list that the sprites point into, and shown by an
 * object of its own. Drawing answers how many frames it produced, so tests can tell a still
 * screen, or a view still waiting for its pictures, from one that was drawn. A capture gives a
 * finished frame without such waiting on the test's side.
 */
#include "engine/assets/Picture.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Sketch.h"
#include "engine/ui/TransitionEffect.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>
#include <webp/encode.h>

#include <deque>
#include <fstream>
#include <thread>

namespace engine {

// Must stand in the namespace of Pixel, outside the unnamed one, since GoogleTest finds it by
// argument-dependent lookup.
void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

/// On a screen of 180 x 320, where the page is 270 tall, from y 25, and no size comes out even.
struct RendererTest : testing::Test {
    // Lossless encoding brings the colours back exactly. The place is on a page of 1280 x 1920
    // whose middle, (640, 960), is the pivot: 200 pixels from 540 and 860 are centred on the
    // object.
    Sprite Bake(const Bitmap& bitmap, int x = 0, int y = 0, SliceBorders slice = {}) {
        std::uint8_t* bytes = nullptr;
        const std::size_t size =
            WebPEncodeLosslessRGBA(&bitmap.pixels[0].r, bitmap.width, bitmap.height, bitmap.width * 4, &bytes);
        const auto file = folder.Path() / std::to_string(sprites.size());
        std::ofstream(file) << std::string_view(reinterpret_cast<char*>(bytes), size);
        WebPFree(bytes);
        sprites.push_back({"test#Sprite", file, {x, y, bitmap.width, bitmap.height}, {640, 960}, slice});
        return Sprite(&sprites.back());
    }

    static SpriteRenderer& Show(Sprite sprite, Vec3 position = {0, 0, 0}) {
        auto& renderer = World::Get().Create("Layer").Add<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.Object().position = position;
        return renderer;
    }

    /// Answers how many frames were drawn until all was decoded.
    int DrawUntilLoaded() {
        int frames = renderer.Draw();
        for (; renderer.IsLoading(); std::this_thread::yield())
            frames += renderer.Draw();
        return frames;
    }

    Pixel At(int x, int y) { return renderer.Capture().At(x, y); }

    TemporaryFolder folder;
    // A deque leaves its elements where they are when it grows at the end, so the pointers held by
    // sprites stay valid. Like the folder, it is declared before the application and outlives it.
    std::deque<PictureSprite> sprites;
    support::TestApplication app{support::EngineComponents(), {.width = 180, .height = 320}};
    Renderer& renderer = Renderer::Get();
};

TEST_F(RendererTest, DrawsByDepthThenTreeOrderWithinTheCamerasRanges) {
    // Main draws what lies at -0.5 or farther and Zoom what is nearer, so the red square at -1 is
    // seen through Zoom alone.
    app.Load("objects: {Main: {Camera: {main: true, nearest: -0.5}}, Zoom: {Camera: {farthest: -0.5}}}");
    const auto square = [&](Pixel color) { return Bake(Bitmap(200, 200, color), 540, 860); };
    Show(square(RED), {0, 0, -1});
    SpriteRenderer& earlier = Show(square(GREEN));
    SpriteRenderer& later = Show(square(BLUE));
    Show(square(GREEN), {20.48, 0, -2});
    earlier.SetEnabled(false);
    earlier.SetEnabled(true);

    EXPECT_EQ(At(90, 160), RED);
    app.Get<Camera>("Zoom").SetEnabled(false);
    EXPECT_EQ(At(90, 160), BLUE);
    later.color.a = 0;
    EXPECT_EQ(At(90, 160), GREEN);
}

TEST_F(RendererTest, LayersMeetWithoutSeamsAndStopAtThePage) {
    int x = -50;
    // The widths add up to 1462, from -50 to 1412, past both sides of the page. At 180 / 1280
    // screen pixels each, the joints between them fall within screen pixels, where a gap would
    // show.
    for (const int width : {153, 331, 17, 402, 259, 300}) {
        Show(Bake(Bitmap(width, 200, RED), x, -100));
        x += width;
    }
    const Bitmap screen = renderer.Capture();
    for (int column = 0; column < screen.width; ++column) {
        ASSERT_EQ(screen.At(column, 25), RED) << column;
        ASSERT_NE(screen.At(column, 24), RED) << column;
    }
}

TEST_F(RendererTest, NineSlicingKeepsTheBorders) {
    Bitmap frame(192, 192, RED);
    for (int y = 64; y < 128; ++y)
        for (int x = 64; x < 128; ++x)
            frame.At(x, y) = GREEN;
    app.Load("objects: {UI: {Canvas: {}, Image: {}}}");
    app.Get<Image>("UI").sprite = Bake(frame, 0, 0, {64, 64, 64, 64});
    // A border of 64 page pixels takes 9 on the screen. Stretched without slicing, it would take a
    // third of each side, 60 by 106, and (40, 60) would be red.
    EXPECT_EQ(At(7, 160), RED);
    EXPECT_EQ(At(90, 312), RED);
    EXPECT_EQ(At(40, 60), GREEN);
}

TEST_F(RendererTest, AStillScreenDrawsNothingAndAViewAppearsWhole) {
    app.Load(R"(objects: {Sign: {Label: {text: 花}}})");
    EXPECT_TRUE(renderer.Draw());
    app.Step();
    SpriteRenderer& parked = Show(Bake(Bitmap(300, 300, RED)), {20.48, 0, 0});
    EXPECT_FALSE(renderer.Draw());
    EXPECT_FALSE(renderer.IsLoading());

    parked.Object().position.x = 0;
    for (int layer = 1; layer < 9; ++layer)
        Show(Bake(Bitmap(300, 300, BLUE), 100 * layer));
    // Nine pictures come into view together and are first drawn once all are decoded, in a single
    // frame.
    EXPECT_EQ(DrawUntilLoaded(), 1);

    app.Get<Label>("Sign").text = "夜";
    EXPECT_TRUE(renderer.Draw());
    EXPECT_FALSE(renderer.Draw());
    renderer.Invalidate();
    EXPECT_TRUE(renderer.Draw());
}

// Twelve pages are kept. A backdrop that several views share has come back into view once; the pages shown once each
// that pass through after it push out the first of themselves, not it.
TEST_F(RendererTest, APictureThatComesBackOutlastsOnesShownOnce) {
    const auto page = [&](Pixel color) {
        SpriteRenderer& shown = Show(Bake(Bitmap(1280, 1920, color)));
        DrawUntilLoaded();
        // Hidden and drawn once more, so that the picture has left the view before the next comes
        // in.
        shown.Object().SetActive(false);
        renderer.Draw();
        return &shown.Object();
    };
    SceneObject* backdrop = page(RED);
    backdrop->SetActive(true);
    ASSERT_TRUE(renderer.Draw());
    backdrop->SetActive(false);
    renderer.Draw();
    std::vector<SceneObject*> others;
    others.reserve(14);
    for (int count = 0; count < 14; ++count)
        others.push_back(page({0, static_cast<std::uint8_t>(count), 255, 255}));

    backdrop->SetActive(true);
    EXPECT_TRUE(renderer.Draw());
    backdrop->SetActive(false);
    others.front()->SetActive(true);
    // No frame is drawn because this picture was pushed out and has to be decoded first.
    EXPECT_FALSE(renderer.Draw());
}

TEST_F(RendererTest, APrefetchedViewIsDrawnAtOnce) {
    // At 100 page pixels a unit, the parking place is 288 by 576 screen pixels away. As these are
    // whole numbers, the picture decoded there also fits the middle to the pixel.
    SpriteRenderer& view = Show(Bake(Bitmap(333, 333, RED), 31, 77), {20.48, -40.96, 0});
    view.Object().SetActive(false);
    renderer.Prefetch(view.Object());
    DrawUntilLoaded();

    view.Object().position = {0, 0, 0};
    view.Object().SetActive(true);
    EXPECT_TRUE(renderer.Draw());
    EXPECT_FALSE(renderer.IsLoading());
}

TEST_F(RendererTest, TheCacheStaysBounded) {
    const PictureSprite page = *Bake(Bitmap(1280, 1920, RED)).Source();
    SpriteRenderer& view = Show({});
    for (int opened = 0; opened < 30; ++opened) {
        // Each round adds a new entry for the same file. Thirty pages pass through, while the
        // limit is 14 of 180 * 270 * 4 = 194,400 bytes, or 2,721,600.
        view.sprite = Sprite(&sprites.emplace_back(page));
        ASSERT_EQ(At(90, 160), RED);
    }
    EXPECT_LE(renderer.PictureBytes(), 14U * 180 * 270 * 4);
}

TEST_F(RendererTest, APictureShownAtHalfItsSizeOrLessIsDecodedFromItsHalfSizeCopy) {
    const Sprite page = Bake(Bitmap(1280, 1920, RED));
    // Taken before the next call to Bake, after which the last entry is another one.
    PictureSprite& source = sprites.back();
    source.half = Bake(Bitmap(640, 960, GREEN)).Source()->file;
    Show(page);
    EXPECT_EQ(At(90, 160), GREEN);
}

TEST_F(RendererTest, ADamagedPictureIsReportedOnceAndTheRestIsDrawn) {
    Show(Bake(Bitmap(200, 200, GREEN), 540, 860));
    const Sprite damaged = Bake(Bitmap(200, 200, RED), 540, 860);
    // Cut short after the entry is made but before the picture is first drawn, so decoding is what
    // fails.
    std::ofstream(damaged.Source()->file) << "RIFF";
    SpriteRenderer& shown = Show(damaged);
    EXPECT_EQ(At(90, 160), GREEN);
    EXPECT_TRUE(renderer.Draw());
    // Shown at another size, it is decoded again, but not named again.
    shown.Object().scale = {2, 2, 1};
    EXPECT_EQ(At(90, 160), GREEN);
    EXPECT_THAT(app.Errors(), testing::ElementsAre(testing::HasSubstr(damaged.Source()->file.string())));
}

TEST_F(RendererTest, RedrawingOnlyTheChangesGivesTheWholeFrame) {
    app.Load(R"(objects: {UI: {Canvas: {}, children: {
      Veil: {Image: {color: "#00800040"}},
      Text: {Rect: {box: [0, 700, 1280, 500]}, Label: {fontSize: 150}},
      Wipe: {TransitionEffect: {}}}}})");
    SceneObject& turning = Show(Bake(Bitmap(500, 100, RED), 400, 900)).Object();
    SceneObject& sliding = Show(Bake(Bitmap(300, 300, {0, 0, 255, 128}), 200, 800)).Object();
    // The changes build on one another: the last, for instance, undoes the factor set two steps
    // before.
    const std::function<void()> changes[] = {
        [&] { app.Get<Label>("Text").text = "よる"; },
        [&] { turning.rotation.z = 30; },
        [&] { sliding.position.x = 2; },
        [&] { turning.position.z = -1; },
        [&] { app.Get<Label>("Text").text = "よ"; },
        [&] { app.Get<TransitionEffect>("Wipe").factor = 0.4F; },
        [&] { sliding.SetActive(false); },
        [&] { app.Get<TransitionEffect>("Wipe").factor = 0; },
    };
    for (const auto& change : changes) {
        DrawUntilLoaded();
        change();
        EXPECT_EQ(DrawUntilLoaded(), 1);
        // Read first, this holds what the partial redraw left on the screen; the capture is a
        // frame drawn whole to hold it against.
        const Bitmap patched = app.Device().Read();
        EXPECT_TRUE(patched.pixels == renderer.Capture().pixels) << "change " << &change - changes;
    }
}

TEST_F(RendererTest, TheTransitionRunsFromNothingToAFullCover) {
    app.Load(R"(objects: {UI: {Canvas: {}, Image: {color: "#ff0000"}, TransitionEffect: {duration: 0.5}}})");
    auto& effect = app.Get<TransitionEffect>("UI");
    const auto all = [&](Pixel color) { return renderer.Capture().pixels == Bitmap(180, 320, color).pixels; };
    effect.Show();
    EXPECT_TRUE(all(RED));
    app.Wait(0.25);
    EXPECT_EQ(At(90, 0), ToPixel(INK));
    EXPECT_EQ(At(90, 319), RED);
    app.Wait(0.25);
    EXPECT_TRUE(all(ToPixel(INK)));
    effect.Hide();
    app.Wait(0.5);
    EXPECT_TRUE(all(RED));
}

TEST_F(RendererTest, TheTransitionTurnsBackFromWhereItHasGot) {
    app.Load(R"(objects: {UI: {Canvas: {}, TransitionEffect: {duration: 1}}})");
    auto& effect = app.Get<TransitionEffect>("UI");
    effect.factor = 1;
    effect.Hide();
    app.Wait(0.75);
    effect.Show();
    EXPECT_NEAR(effect.factor, 0.25, 0.02);
    // Showing again spreads the rest of the way over the full duration: from 0.25, half a second
    // covers half of 0.75 and gives 0.625.
    app.Wait(0.5);
    effect.Hide();
    EXPECT_NEAR(effect.factor, 0.625, 0.02);
}

TEST_F(RendererTest, BelowWhereTheTransitionSaysItHidesEverythingShowsThrough) {
    app.Load(R"(objects: {UI: {Canvas: {}, children: {
      Back: {Image: {color: "#ff0000"}},
      Wipe: {TransitionEffect: {}}}}})");
    auto& effect = app.Get<TransitionEffect>("Wipe");
    const Placement placement = Canvas::Locate(effect.Object());
    const Box window = placement.box.Through(placement.pose);
    for (const float factor : {0.5F, 0.4F, 0.3F, 0.15F}) {
        SCOPED_TRACE(factor);
        effect.factor = factor;
        const float hidden = (effect.HiddenTo(placement.box) - placement.box.y) / placement.box.height;
        // The limit as a share of the canvas's height, turned into a window row and rounded up to
        // the first row wholly past it.
        const int firstClear = static_cast<int>(std::ceil(window.y + hidden * window.height));
        ASSERT_LT(firstClear, 320);
        app.Get<Image>("Back").color = ToColor(RED);
        const Bitmap onRed = renderer.Capture();
        app.Get<Image>("Back").color = ToColor(GREEN);
        const Bitmap onGreen = renderer.Capture();
        int opaqueAbove = 0;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 180; ++x) {
                // A pixel that differs between the two captures lets the image behind show; one
                // that is alike in both is covered fully.
                const bool through = !(onRed.At(x, y) == onGreen.At(x, y));
                if (y >= firstClear)
                    ASSERT_TRUE(through) << x << ", " << y;
                else if (y >= firstClear - 20)
                    opaqueAbove += through ? 0 : 1;
            }
        // And it is no looser than it need be: the opaque clouds, while on the screen, come close to it.
        if (firstClear > 20) {
            EXPECT_GT(opaqueAbove, 0);
        }
    }
}

TEST_F(RendererTest, ASketchKeepsItsStrokesUntilTheyAreErased) {
    app.Load(R"(objects: {UI: {Canvas: {}, Image: {color: "#ff0000"}, Sketch: {}}})");
    auto& sketch = app.Get<Sketch>("UI");
    sketch.BeginStroke({20, 300}, {.color = ToColor(BLUE), .width = 40});
    sketch.ExtendStroke({160, 300});
    EXPECT_EQ(At(90, 20), BLUE);
    // The eraser reaches from 50 to 130 across, so 140 keeps its blue. Strokes count y upwards, At
    // counts rows down, hence 320 - 300 = 20.
    sketch.BeginStroke({90, 300}, {.width = 80, .erases = true});
    EXPECT_EQ(At(90, 20), RED);
    EXPECT_EQ(At(140, 20), BLUE);
    sketch.Clear();
    EXPECT_EQ(At(140, 20), RED);
}

TEST_F(RendererTest, TheOverlayLastsOneFrame) {
    Pointer::Get().Press({50, 50});
    app.Step();
    // The press at y 50 lies between 40 and 60; the second button starts only at 70.
    EXPECT_TRUE(Overlay::Get().Button({40, 40, 100, 20}, "Load"));
    EXPECT_FALSE(Overlay::Get().Button({40, 70, 100, 20}, "Load"));
    Overlay::Get().Fill(Screen::Get().Bounds(), ToColor(GREEN));
    EXPECT_EQ(At(90, 160), GREEN);
    app.Step();
    EXPECT_EQ(At(90, 160), ToPixel(INK));
}

TEST_F(RendererTest, SavesPngAndJpgOrSaysWhyNot) {
    const Bitmap screen = renderer.Capture();
    renderer.Save(screen, folder.Path() / "a.png");
    renderer.Save(screen, folder.Path() / "a.jpg");
    EXPECT_TRUE(ReadFile(folder.Path() / "a.png")->starts_with("\x89PNG"));
    EXPECT_TRUE(ReadFile(folder.Path() / "a.jpg")->ends_with("\xFF\xD9"));
    // A folder that does not exist is an error, not something to create.
    EXPECT_THROW(renderer.Save(screen, folder.Path() / "none" / "a.png"), std::runtime_error);
}

} // namespace
} // namespace engine
