/*
 * Feeds presses, moves and releases to the pointer and checks which object gets them and what it
 * is told. A press map answers what a press on a pixel would reach now, without pressing.
 * Listeners added to objects write what is delivered into one shared list, which tests compare in
 * order. Input is queued and delivered as frames are stepped, so nothing is heard before a step.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/input/PointerListener.h"
#include "support/TestApplication.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the pointer tells it.
struct Ear : Component, PointerListener {
    std::vector<std::string>* heard = nullptr;
    std::function<void()> onPress = [] {};
    std::function<void()> onDrag = [] {};
    int hovers = 0;

    void OnPointerPress() override {
        heard->push_back("press " + Object().name);
        onPress();
    }
    void OnPointerDrag() override { onDrag(); }
    void OnPointerHover() override { ++hovers; }
    void OnPointerExit() override { heard->push_back("exit " + Object().name); }
    void OnPointerRelease() override { heard->push_back("release " + Object().name); }
};

/// On a screen that is exactly the page, so window pixels are page pixels.
struct PointerTest : testing::Test {
    Ear& Listen(const char* name) {
        Ear& ear = app.Object(name).Add<Ear>();
        ear.heard = &heard;
        return ear;
    }

    static std::string Reached(Vec2 pixel) {
        // The map is built anew on each call and so reflects the objects as they are now.
        const SceneObject* object = PressMap().At(pixel).Receiver();
        return object ? object->name : "";
    }

    // Declared before the application, so it outlives the listeners that write into it.
    std::vector<std::string> heard;
    support::TestApplication app{support::EngineComponents(), {.width = 1280, .height = 1920}};
    Pointer& pointer = Pointer::Get();
    const Vec2 middle{640, 960};
};

TEST_F(PointerTest, OnlyTheFrontmostIsReached) {
    app.Load(R"(objects:
      UI: {Canvas: {}, children: {Cover: {Image: {takesPresses: true}}, Decoration: {Image: {}}}}
      Flat: {position: [0, 0, 50], FlatCollider: {}}
      Views: {position: [0, 0, -2], children: {ViewBlocker: {position: [0, 0, -1], Collider: {}}, View: {Collider: {}}}}
      MainBlocker: {position: [0, 0, -1], Collider: {}}
      Screen: {Collider: {}, children: {Earlier: {Collider: {}}, Later: {Collider: {}}}}
      Parked: {position: [20.48, 0, -9], Collider: {}})");
    // The order in which things were last shown must not matter.
    app.Object("Earlier").SetActive(false);
    app.Object("Earlier").SetActive(true);

    // Each one reached is switched off to lay bare the next. Views at -2 come before the blocker
    // at -1, children before their parent and later siblings before earlier ones; Parked, nearest
    // of the colliders at -9, lies off the page.
    for (const char* name : {"Cover", "Flat", "ViewBlocker", "View", "MainBlocker", "Later", "Earlier", "Screen"}) {
        EXPECT_EQ(Reached(middle), name);
        app.Object(name).SetActive(false);
    }
    EXPECT_EQ(Reached(middle), "");
}

TEST_F(PointerTest, APressThatOpensAViewDoesNotOperateIt) {
    app.Load(R"(objects:
      Door: {Collider: {}}
      Key: {position: [30, 0, -1], Collider: {}}
      UI: {active: false, Canvas: {}, children: {Close: {Button: {}}}})");
    Listen("Key");
    Listen("Close");
    // The handler puts a key and a button under the pointer in the middle of a press. Neither may
    // hear of it; on the release the door, now covered, hears an exit first.
    Listen("Door").onPress = [&] {
        app.Object("Key").position.x = 0;
        app.Object("UI").SetActive(true);
    };

    pointer.Press(middle);
    app.Step();
    EXPECT_TRUE(pointer.WasPressed());
    EXPECT_EQ(pointer.Hit().collider.Get(), &app.Object("Door"));
    EXPECT_FALSE(pointer.Hit().ui || pointer.IsOverUi());

    pointer.Release(middle);
    app.Step();
    EXPECT_FALSE(pointer.WasPressed());
    EXPECT_THAT(heard, ElementsAre("press Door", "exit Door", "release Door"));
}

TEST_F(PointerTest, TapsWithinOneFrameAreAllDeliveredWhereTheyFell) {
    app.Load("objects: {A: {Collider: {box: [0, 0, 100, 100]}}, B: {Collider: {box: [100, 0, 100, 100]}}}");
    Listen("A");
    Listen("B");
    for (const Vec2 pixel : {Vec2(99, 50), Vec2(101, 50)}) {
        pointer.Press(pixel);
        pointer.Release(pixel);
    }
    int pressedFrames = 0;
    for (int frame = 0; frame < 6; ++frame) {
        // The first tap ends before the second press is delivered, so each press gets a frame of
        // its own.
        app.Step();
        pressedFrames += pointer.WasPressed();
    }
    EXPECT_EQ(pressedFrames, 2);
    EXPECT_THAT(heard, ElementsAre("press A", "release A", "press B", "release B"));
}

TEST_F(PointerTest, ObjectRendererAndColliderAreIndependent) {
    app.Load(R"(objects:
      Box: {children: {Coin: {Collider: {}, SpriteRenderer: {color: "#ffffff00", enabled: false}}}})");
    EXPECT_EQ(Reached(middle), "Coin");

    app.Object("Box").SetActive(false);
    EXPECT_EQ(Reached(middle), "");
    app.Object("Box").SetActive(true);
    EXPECT_EQ(Reached(middle), "Coin");

    app.Get<Collider>("Coin").trigger = true;
    EXPECT_EQ(Reached(middle), "");
    Collider::hitTriggers = true;
    EXPECT_EQ(Reached(middle), "Coin");

    app.Get<SpriteRenderer>("Coin").SetEnabled(true);
    app.Get<Collider>("Coin").SetEnabled(false);
    EXPECT_EQ(Reached(middle), "");
}

TEST_F(PointerTest, CollidersTurnAndScaleWithTheirObjectsAndEndAtThePage) {
    app.Load(R"(objects:
      Wide: {Collider: {size: [99, 99]}}
      Hand: {rotation: [0, 0, 90], scale: [2, 1, 1], Collider: {center: [1, 0], size: [2, 0.4]}})");
    // Hand covers 0 to 2 along its x axis, doubled to 4 units and turned upwards: 400 pixels up
    // and 20 to either side. So 390 up hits it, while 30 down and 30 sideways miss.
    EXPECT_EQ(Reached(middle + Vec2(0, -390)), "Hand");
    EXPECT_EQ(Reached(middle + Vec2(0, 30)), "Wide");
    EXPECT_EQ(Reached(middle + Vec2(30, -100)), "Wide");

    // The page stays 1280 wide in the middle: it starts at (3000 - 1280) / 2 = 860, between the
    // two probes.
    Screen::Get().width = 3000;
    EXPECT_EQ(Reached({870, 100}), "Wide");
    EXPECT_EQ(Reached({850, 100}), "");
}

TEST_F(PointerTest, HoverLastsWhileThePressStaysOnItsReceiver) {
    app.Load("objects: {Floor: {Collider: {}}, Key: {Collider: {box: [0, 0, 100, 100]}}}");
    Listen("Floor");
    const Ear& key = Listen("Key");
    pointer.Press({50, 50});
    app.Step(4);
    pointer.Move(middle);
    app.Step(4);
    pointer.Release(middle);
    app.Step();
    // Of the four frames on the key, the first carries the press and three are hovers. The floor
    // hears nothing, though the pointer ends on it.
    EXPECT_EQ(key.hovers, 3);
    EXPECT_THAT(heard, ElementsAre("press Key", "exit Key", "release Key"));
}

TEST_F(PointerTest, ADraggedObjectFollowsThroughTheCamera) {
    app.Load(R"(objects:
      Eye: {position: [5, 5, -10], Camera: {orthographicSize: 19.2}}
      Piece: {position: [5, 5, 2], Collider: {size: [1, 1]}})");
    SceneObject& piece = app.Object("Piece");
    Listen("Piece").onDrag = [&] {
        const float depth = Camera::Main().WorldToScreen(piece.WorldPosition()).z;
        piece.SetWorldPosition(Camera::Main().ScreenToWorld({pointer.Position(), depth}));
    };
    app.Drag(middle, middle + Vec2(300, -400));
    // A half height of 19.2 units makes 1920 pixels 38.4 units, or 50 pixels each. The drag is
    // thus 6 right and 8 up, from (5, 5) to (11, 13); keeping the depth of 12 leaves z at 2.
    EXPECT_LT(glm::distance(piece.position, Vec3(11, 13, 2)), 1e-4);
    EXPECT_LT(glm::distance(Camera::Main().WorldToScreen(piece.position), Vec3(940, 1360, 12)), 1e-2);
    EXPECT_THAT(heard, ElementsAre("press Piece", "release Piece"));
}

TEST_F(PointerTest, AReceiverMayVanishWhileItIsHeld) {
    app.Load("objects: {Floor: {Collider: {}}, Coin: {Collider: {}}}");
    Listen("Floor");
    // Once the coin is gone, the rest of the drag has no receiver; it does not pass to the floor
    // behind.
    Listen("Coin").onPress = [&] { app.Object("Coin").Destroy(); };
    app.Drag(middle, middle);
    EXPECT_THAT(heard, ElementsAre("press Coin"));
}

TEST_F(PointerTest, TheMapFindsTheFreeSliverOfACoveredArea) {
    app.Load(R"(objects:
      Buried: {Collider: {box: [150, 150, 100, 100]}}
      Shelf: {Collider: {box: [100, 100, 400, 400]}}
      Left: {Collider: {box: [0, 0, 420, 600]}}
      Right: {Collider: {box: [424, 0, 200, 600]}})");
    Listen("Shelf");
    const PressMap map;
    ASSERT_EQ(map.Areas().size(), 4U);
    // Areas run from front to back, so 2 is Shelf, free only between 420 and 424, and 3 is Buried,
    // wholly under Shelf.
    EXPECT_EQ(Reached(map.PixelReaching(map.Areas()[2]).value()), "Shelf");
    EXPECT_FALSE(map.PixelReaching(map.Areas()[3]));
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace engine
