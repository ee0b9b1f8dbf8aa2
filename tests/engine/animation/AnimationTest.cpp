/*
 * Loads one small scene for every test and checks that tweens, a fading UI group and animation
 * clips follow game time to the expected values. The numbers expected come from the durations,
 * positions and keys in that scene. Tests look either at an exact moment midway or after the
 * application has settled.
 */
#include "engine/animation/AlphaTween.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TestApplication.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Animation : testing::Test {
    Animation() {
        app.Load(R"(
objects:
  Ghost: {SpriteRenderer: {}}
  UI:
    Canvas: {}
    children:
      Bar:
        CanvasGroup: {}
        AlphaTween: {from: 0.2, to: 1, duration: 1}
        Button: {}
  Lantern:
    position: [5, 5, -1]
    Animator:
      autoplay: sway
      clips:
        sway: {loop: true, tracks: [{ease: Linear, rotation: {0: 0, 1: 10, 2: 0}}]}
        fall:
          tracks:
            - {ease: Linear, offset: {0: [0, 0], 1: [0, -2]}}
            - {object: Flame, ease: Hold, alpha: {0.75: 0, 0.25: 1}}
    children:
      Flame: {SpriteRenderer: {}}
)");
    }

    support::TestApplication app;
};

Routine FadeAndLook(Ref<SpriteRenderer> sprite, float seconds, float* seen) {
    // The tween starts before the wait, in the same frame, so both cover the same stretch of time;
    // the colour read after the wait must already be the final one.
    TweenAlpha(*sprite, 0, seconds);
    co_await Seconds(seconds);
    *seen = sprite->color.a;
}

TEST_F(Animation, ATweenHasArrivedWhenAnEquallyLongWaitResumes) {
    auto& ghost = app.Get<SpriteRenderer>("Ghost");
    for (const float scale : {1.0F, 0.37F, 3.0F})
        for (const float seconds : {0.0F, 0.01F, 0.1F, 0.3F, 1.0F, 1.5F}) {
            Clock::Get().timeScale = scale;
            ghost.color.a = 1;
            // No alpha is negative, so a routine that never gets to its end cannot pass for one
            // that saw 0.
            float seen = -1;
            ghost.StartRoutine(FadeAndLook(ghost, seconds, &seen));
            app.Settle();
            EXPECT_EQ(seen, 0) << seconds << " s at a time scale of " << scale;
        }
}

TEST_F(Animation, ATweenIsReplacedRunsOnWhileHiddenAndEndsWithItsTarget) {
    auto& ghost = app.Get<SpriteRenderer>("Ghost");
    TweenColor(ghost, BLACK, 10);
    TweenColor(ghost, GREY, 1);
    ghost.Object().SetActive(false);
    app.Wait(2);
    EXPECT_EQ(ghost.color, GREY);

    ghost.color = WHITE;
    ghost.Object().SetActive(true);
    TweenPosition(ghost.Object(), {4, 0, 0}, 2, Ease::Linear);
    app.Wait(1);
    EXPECT_EQ(ghost.color, WHITE);
    EXPECT_NEAR(ghost.Object().position.x, 2, 1e-3);

    ghost.Object().Destroy();
    app.Step(2);
    EXPECT_FALSE(app.Application().IsBusy());
}

TEST_F(Animation, AGroupTakesPressesAsItFadesInAndNoneAsItFadesOut) {
    auto& fade = app.Get<AlphaTween>("Bar");
    const float& alpha = app.Get<CanvasGroup>("Bar").alpha;
    fade.PlayForward();
    app.Wait(0.5);
    EXPECT_NEAR(alpha, 0.6, 1e-3);
    EXPECT_NO_THROW(app.Tap("Bar"));
    app.Wait(0.5);
    EXPECT_NO_THROW(app.Tap("Bar"));

    fade.PlayReverse();
    app.Wait(0.25);
    EXPECT_NEAR(alpha, 0.8, 1e-3);
    // Alpha is 1 - 0.25 * 0.8 = 0.8 here, more than the 0.6 at which the group took a tap on the
    // way in: the direction of the fade decides, not how much shows.
    EXPECT_THROW(app.Tap("Bar"), std::runtime_error);
    fade.Reset();
    EXPECT_NO_THROW(app.Tap("Bar"));
    EXPECT_EQ(alpha, 0.2F);
}

TEST_F(Animation, ALoopNeverKeepsTheGameBusyAndAClipEndsOnItsLastKeys) {
    const SceneObject& lantern = app.Object("Lantern");
    app.Step(149);
    EXPECT_NEAR(lantern.rotation.z, 5, 1e-3);
    EXPECT_FALSE(app.Application().IsBusy());

    const float& flame = app.Get<SpriteRenderer>("Flame").color.a;
    // Played twice to show that offsets count from the resting position: y goes from 5 to 3 again,
    // not on to 1. Halfway through, Flame holds the key at 0.25, though it is listed after the one
    // at 0.75.
    for (int round = 0; round < 2; ++round) {
        lantern.Get<Animator>().Play("fall");
        app.Wait(0.5);
        EXPECT_NEAR(lantern.position.y, 4, 1e-3);
        EXPECT_EQ(flame, 1);
        app.Settle();
        EXPECT_EQ(lantern.position, Vec3(5, 3, -1));
        EXPECT_EQ(flame, 0);
    }
    EXPECT_THROW(lantern.Get<Animator>().Play("rise"), std::invalid_argument);
}

TEST_F(Animation, WhatCouldNeverPlayIsTurnedDownAtLoad) {
    // The first names a clip that does not exist; the second loops over a clip whose only key is
    // at 0, so a round would take no time.
    for (const std::string component : {"Animator: {autoplay: b, clips: {a: {tracks: []}}}",
                                        "Animator: {clips: {a: {loop: true, tracks: [{scale: {0: 1}}]}}}",
                                        "AlphaTween: {}", "AudioSource: {clip: no_such_sound}"})
        EXPECT_THROW(app.Load("objects: {A: {" + component + "}}"), ContentError) << component;
}

} // namespace
} // namespace engine
