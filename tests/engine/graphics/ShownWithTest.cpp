#include "engine/graphics/ShownWith.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/TestApplication.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A candle set in a close-up, and its twin on the main screen. The close-up is shut, as it is whenever the main
// screen can be seen, so only the candle's own flag tells whether it was set.
TEST(ShownWith, FollowsTheOwnFlagOfTheObjectEvenInAClosedView) {
    support::TestApplication app;
    app.Load(R"(
objects:
  Views:
    active: false
    children:
      Candle: {active: false}
  Screen:
    children:
      Lit: {SpriteRenderer: {}, ShownWith: {object: Candle}}
      Unlit: {SpriteRenderer: {}, ShownWith: {object: Candle, opposite: true}}
)");
    auto& lit = app.Get<SpriteRenderer>("Lit");
    auto& unlit = app.Get<SpriteRenderer>("Unlit");
    for (const bool set : {false, true, false}) {
        app.Object("Candle").SetActive(set);
        app.Wait(0.05F);
        EXPECT_EQ(lit.IsEnabled(), set) << "candle set: " << set;
        EXPECT_EQ(unlit.IsEnabled(), !set) << "candle set: " << set;
    }
}

// A dish that waits unseen in the shut microwave until it is put in, seen through the glass only once it is.
TEST(ShownWith, WithDrawnCountsAnUnseenObjectAsAbsent) {
    support::TestApplication app;
    app.Load(R"(
objects:
  Dish: {SpriteRenderer: {enabled: false}}
  Through: {SpriteRenderer: {}, ShownWith: {object: Dish, drawn: true}}
  Empty: {SpriteRenderer: {}, ShownWith: {object: Dish, drawn: true, opposite: true}}
)");
    struct Case {
        bool active;
        bool drawn;
        bool seen;
    };
    auto& dish = app.Get<SpriteRenderer>("Dish");
    for (const Case c : {Case{true, false, false}, {true, true, true}, {false, true, false}, {true, true, true}}) {
        app.Object("Dish").SetActive(c.active);
        dish.SetEnabled(c.drawn);
        app.Wait(0.05F);
        EXPECT_EQ(app.Get<SpriteRenderer>("Through").IsEnabled(), c.seen) << c.active << c.drawn;
        EXPECT_EQ(app.Get<SpriteRenderer>("Empty").IsEnabled(), !c.seen) << c.active << c.drawn;
    }
}

TEST(ShownWith, NeedsASpriteToShow) {
    support::TestApplication app;
    EXPECT_ANY_THROW(app.Load("objects: {Candle: {}, Twin: {ShownWith: {object: Candle}}}"));
}

} // namespace
} // namespace engine
