/*
 * Loads small UI scenes from text, plays taps, drags and wheel turns on them, and checks where
 * things end up and what gets notified. LoadUi puts the controls on a canvas above a Floor object
 * with a collider, which receives presses that the UI lets through. Pressed then names whoever
 * took the last press, which tells a control that swallows a press without acting from one that is
 * not hit at all.
 */
#include "engine/animation/Tweens.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct ControlsTest : testing::Test {
    void LoadUi(const std::string& children) {
        app.Load("objects: {Floor: {Collider: {}}, UI: {Canvas: {}, children: {" + children + "}}}");
    }

    void CountClicks(const char* name) {
        app.Get<Button>(name).onClick.Subscribe(&app.Object("UI"), [this] { ++clicks; });
    }

    // Locate gives a box in the object's own space plus a pose. Applying the pose and snapping to
    // whole pixels makes exact comparison possible.
    Box InWindow(const char* name) {
        const Placement placement = Canvas::Locate(app.Object(name));
        return placement.box.Through(placement.pose).Snapped();
    }

    // Dereferences the receiver unchecked, so call it after a press that landed on something.
    static std::string Pressed() { return Pointer::Get().Hit().Receiver()->name; }

    support::TestApplication app{support::EngineComponents(), {.width = 1280, .height = 1920}};
    int clicks = 0;
};

TEST_F(ControlsTest, RectanglesFollowTheirAnchorsOnOtherScreens) {
    LoadUi(R"(
      Header: {Rect: {box: [0, 0, 1280, 200], anchor: Top, stretch: X},
               children: {Corner: {Rect: {box: [1180, 20, 80, 40], anchor: TopRight, pivot: [0, 0]}}}},
      Footer: {Rect: {box: [40, 1700, 1200, 200], anchor: Bottom},
               children: {Portrait: {Rect: {anchorMin: [1, 0], anchorMax: [1, 0], pivot: [1, 0], position: [0, 10],
                                            size: [100, 300]}}}},
      Middle: {Rect: {box: [600, 900, 80, 120]}})");
    // The scale is the smaller of width / 1280 and height / 1920, so both other screens give 0.5.
    // On 640 x 1400, Corner keeps its 100 units to the right edge: 640 - 50 = 590. Middle keeps
    // its offset from the centre: 320 - 20 = 300 and 700 - 30 = 670. Portrait's y runs upward from
    // the footer's bottom at 1390: 1390 - 5 - 150 = 1235.
    const struct {
        int width, height;
        Box header, corner, portrait, middle;
    } screens[] = {
        {1280, 1920, {0, 0, 1280, 200}, {1180, 20, 80, 40}, {1140, 1590, 100, 300}, {600, 900, 80, 120}},
        {640, 1400, {0, 0, 640, 100}, {590, 10, 40, 20}, {570, 1235, 50, 150}, {300, 670, 40, 60}},
        {1000, 960, {0, 0, 1000, 100}, {950, 10, 40, 20}, {750, 795, 50, 150}, {480, 450, 40, 60}},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        Screen::Get().width = screen.width;
        Screen::Get().height = screen.height;
        EXPECT_EQ(InWindow("Header"), screen.header);
        EXPECT_EQ(InWindow("Corner"), screen.corner);
        EXPECT_EQ(InWindow("Portrait"), screen.portrait);
        EXPECT_EQ(InWindow("Middle"), screen.middle);
    }
}

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    LoadUi(R"(Box: {Rect: {box: [0, 0, 400, 400]}, Button: {},
                    children: {Cover: {active: false, Image: {takesPresses: true}}}})");
    CountClicks("Box");
    app.Tap(Vec2(1, 1)); // The pressed look shrinks it, but not the area that counts.
    EXPECT_EQ(clicks, 1);

    // One drag leaves the button before release and the other enters it after the press, so
    // neither counts.
    app.Drag({200, 200}, {900, 900});
    app.Drag({900, 900}, {200, 200});
    app.Get<Button>("Box").interactable = false;
    app.Tap(Vec2(200, 200));
    // A disabled button still takes the press, it just does not click.
    EXPECT_EQ(Pressed(), "Box");

    app.Get<Button>("Box").interactable = true;
    app.Object("Cover").SetActive(true);
    app.Tap(Vec2(200, 200));
    // The child's image takes the press, and the button on its parent does not click.
    EXPECT_EQ(Pressed(), "Cover");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ASceneBindsAClickToAMessage) {
    struct Inbox : Component {
        std::string got;
        bool OnMessage(const Message& message) override {
            // Appends instead of assigning, so a message delivered twice would show.
            got += message.name + " " + message.text + " from " + message.sender->name;
            return true;
        }
    };
    LoadUi("Key: {Button: {onClick: [{to: Floor, message: Type, text: a}]}}");
    const Inbox& inbox = app.Object("Floor").Add<Inbox>();
    app.Tap("Key");
    EXPECT_EQ(inbox.got, "Type a from Key");
}

TEST_F(ControlsTest, AGroupTakesNoPressesWhileInvisibleOrFadingOut) {
    LoadUi("Bar: {CanvasGroup: {alpha: 0}, children: {Go: {Button: {}}}}");
    CountClicks("Go");
    auto& group = app.Get<CanvasGroup>("Bar");
    app.Tap(Vec2(9, 9));
    // At zero alpha the press goes through the group to the floor behind it.
    EXPECT_EQ(Pressed(), "Floor");

    // Coming in, it is pressed as soon as it shows.
    TweenAlpha(group, 1, 1);
    app.Wait(0.1);
    app.Tap(Vec2(9, 9));
    EXPECT_EQ(Pressed(), "Go");
    EXPECT_EQ(clicks, 1);

    TweenAlpha(group, 0, 1);
    app.Wait(0.1);
    app.Tap(Vec2(9, 9));
    // The fade has run for a tenth of its second, so it is the direction that makes the group let
    // the press through, before it is fully gone.
    EXPECT_EQ(Pressed(), "Floor");

    // A duration of zero has to replace the running fade and show the group in full by the next
    // tap.
    TweenAlpha(group, 1, 0);
    clicks = 0;
    group.interactable = false;
    app.Tap(Vec2(9, 9));
    // Unlike a hidden group, one that is not interactable keeps the press from reaching the floor,
    // but its button does not click.
    EXPECT_EQ(Pressed(), "Go");
    EXPECT_EQ(clicks, 0);

    group.interactable = true;
    app.Tap(Vec2(9, 9));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleReportsChangesAndShowsItsState) {
    LoadUi("Music: {Toggle: {isOn: true, onLook: Lit, offLook: Dark}, children: {Lit: {}, Dark: {}}}");
    auto& toggle = app.Get<Toggle>("Music");
    std::vector<bool> changes;
    toggle.onChange.Subscribe(&toggle, [&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(app.Object("Dark").IsActive());

    // Setting the state it already has is no change, so the tap below gives the single entry in
    // the list.
    toggle.SetOn(true);
    app.Tap("Music");
    EXPECT_THAT(changes, testing::ElementsAre(false));
    EXPECT_TRUE(app.Object("Dark").IsActive());
    EXPECT_FALSE(app.Object("Lit").IsActive());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsEnds) {
    LoadUi(R"(Bar: {Rect: {box: [100, 0, 400, 50]}, Slider: {fill: Fill}, children: {Fill: {Rect: {fill: true}}}})");
    auto& slider = app.Get<Slider>("Bar");
    app.Tap(Vec2(200, 20));
    // The bar runs from x = 100 to 500, so 200 gives (200 - 100) / 400 = 0.25, a fill 100 pixels
    // wide.
    EXPECT_EQ(InWindow("Fill"), (Box{100, 0, 100, 50}));
    app.Drag({200, 20}, {1200, 900});
    // The pointer ends far beyond the bar, where the formula gives 2.75, and the value stops at 1.
    EXPECT_EQ(slider.Value(), 1);

    slider.interactable = false;
    app.Tap(Vec2(200, 20));
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(ControlsTest, AScrollViewOpensAtTheEndAndStaysWithinItsText) {
    LoadUi(R"(Log: {active: false, Rect: {box: [0, 100, 1000, 400]}, ScrollView: {content: Text, startAtEnd: true},
                    children: {Text: {Rect: {fill: true}, Label: {fontSize: 50, lineSpacing: 2}}}})");
    auto& view = app.Get<ScrollView>("Log");
    app.Get<Label>("Text").text = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10";
    app.Object("Log").SetActive(true);
    // Ten lines of 50 x 2 make 1000 pixels of text in a view of 400, so the last offset is 600 and
    // the text starts at 100 - 600 = -500.
    EXPECT_EQ(InWindow("Text"), (Box{0, -500, 1000, 1000}));

    app.Drag({500, 200}, {500, 450});
    // Dragging the text down by 250 scrolls back from 600 to 350.
    EXPECT_NEAR(view.Offset(), 350, 0.1);
    app.Drag({990, 200}, {990, 240}); // The thumb has 240 pixels for the 600 of the text.
    // 40 pixels at the right edge move the text by 40 x 600 / 240 = 100.
    EXPECT_NEAR(view.Offset(), 450, 0.1);
    Pointer::Get().Wheel({500, 300}, 30);
    // This turn is below the view, which ends at y = 500. If it counted, the offset would leave
    // the 0 that the turn before it reached.
    Pointer::Get().Wheel({500, 900}, -1);
    app.Step();
    EXPECT_EQ(view.Offset(), 0);

    app.Get<Label>("Text").text = "short";
    app.Drag({500, 450}, {500, 200});
    // One line of 100 pixels fits the view, so there is nothing to scroll and the text stays at
    // the top.
    EXPECT_EQ(InWindow("Text"), (Box{0, 100, 1000, 100}));
}

} // namespace
} // namespace engine
