/*
 * Runs the tween component on a real UI image inside a simulated engine and reads the image's
 * properties back after set amounts of time. Frames advance only through the simulation, so each
 * expected value can be worked out from the number of frames, at 60 a second. A tween takes its
 * first step inside the call that starts it. The finish routine given to a tween counts its own
 * progress, which shows when it began and whether it was cut short.
 */
#include "frontend/tween/animator2d.h"

#include <gtest/gtest.h>

#include "engine/ui/builders.h"
#include "tests/support/matchers.h"
#include "tests/support/simulation.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using test::IsNear;

class Animator2dTest : public testing::Test {
 protected:
  Animator2dTest() { simulation_.Step(); }  // so that there is a frame time

  // Counts once on starting and again a second later, so a count of 1 means the routine began but
  // has not reached its end.
  engine::Routine Finish() {
    ++finishes_;
    co_await engine::WaitForSeconds(1);
    ++finishes_;
  }

  test::Simulation simulation_;
  engine::RectTransform& parent_ = engine::AddRect(engine::NewObject("canvas"), "parent", {}, {100, 50});
  engine::Image& image_ = engine::AddImage(parent_, "image", {}, {10, 20}, {30, 40});
  engine::RectTransform& rect_ = image_.rectTransform();
  Animator2d& animator_ = image_.gameObject().AddComponent<Animator2d>();
  int finishes_ = 0;
};

TEST(Easing, EveryCurveRunsFromOneToZeroThroughItsKnownPoints) {
  // A quarter of the way, easeOut of power 2 gives 0.25² = 0.0625 and easeIn gives 1 - 0.75² =
  // 0.4375. The last two rows use values outside the enums and expect the linear result.
  const struct {
    Easing easing;
    float atQuarter;
    float atThreeQuarters;
  } cases[] = {
      {Easing::linear, 0.25f, 0.75f},
      {Easing::easeOut, 0.0625f, 0.5625f},
      {Easing::easeIn, 0.4375f, 0.9375f},
      {Easing::easeInOut, 0.125f, 0.875f},
      {{Ease::EaseOut, Graph::Pow, 3}, 0.015625f, 0.421875f},
      {{Ease::EaseOut, Graph::Sqrt, 2}, 0.133975f, 0.5f},
      {{Ease::EaseIn, Graph::Sqrt, 2}, 0.5f, 0.866025f},
      {{Ease::EaseOut, Graph::Circle, 2}, 0.031754f, 0.338562f},
      {{Ease::EaseIn, Graph::Circle, 2}, 0.661438f, 0.968246f},
      {{Ease{9}}, 0.25f, 0.75f},
      {{Ease::EaseIn, Graph{9}, 2}, 0.25f, 0.75f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(Animator2d::ProgressFactorWithTime(0, c.easing), 0);
    EXPECT_NEAR(Animator2d::ProgressFactorWithTime(0.25f, c.easing), c.atQuarter, 1e-5);
    EXPECT_NEAR(Animator2d::ProgressFactorWithTime(0.75f, c.easing), c.atThreeQuarters, 1e-5);
    EXPECT_EQ(Animator2d::ProgressFactorWithTime(1, c.easing), 1);
  }
}

TEST_F(Animator2dTest, AFadeStepsInsideTheCallEndsExactlyAndFinishesAFrameLater) {
  image_.color = {1, 0.5f, 0, 0};
  animator_.FadeTo(0.6f, 0.3f, Easing::linear, Finish());
  // One frame of a 0.3 s fade to 0.6 gives 0.6 * (1/60) / 0.3 = 0.0333.
  EXPECT_NEAR(image_.color.a, 0.0333f, 1e-4);

  // The tween computes from the colour it started with, not from the current one, so this write is
  // lost at the next step.
  image_.color = Color::Black();  // another writer
  simulation_.Step();
  EXPECT_NEAR(image_.color.a, 0.0667f, 1e-4);

  ASSERT_TRUE(simulation_.RunUntil([&] { return image_.color.a == 0.6f; }, 0.3));
  EXPECT_EQ(image_.color, (Color{1, 0.5f, 0, 0.6f}));
  EXPECT_EQ(finishes_, 0);
  simulation_.Step();
  EXPECT_EQ(finishes_, 1);
}

TEST_F(Animator2dTest, ATweenOfNoTimeWritesAtOnceAndFinishesNextFrame) {
  animator_.ScaleTo(3, 0, Easing::easeIn, Finish());
  EXPECT_EQ(rect_.transform().localScale(), (Vec2{3, 3}));
  EXPECT_EQ(finishes_, 0);
  simulation_.Step();
  EXPECT_EQ(finishes_, 1);
}

TEST_F(Animator2dTest, EachKindOfTweenWritesItsOwnProperty) {
  rect_.Pin({0, 0});
  EXPECT_EQ(animator_.MoveBy({5, 5}, 0.1f, Easing::easeOut), 1);
  EXPECT_EQ(animator_.ScaleBy({1, -2}, 0.1f, Easing::easeIn), 2);
  EXPECT_EQ(animator_.ResizeBy({-6, 8}, 0.1f, Easing::linear), 3);

  Animator2d& plain = engine::NewObject("no UI").AddComponent<Animator2d>();
  // A refused tween returns -1 and uses up no id: the next one on this animator still gets 1.
  EXPECT_EQ(plain.ResizeBy({1, 1}, 0.1f, Easing::linear), -1);
  EXPECT_EQ(plain.MoveTo({1, 2}, 0.1f, Easing::linear), 1);

  simulation_.Run(0.2);
  EXPECT_THAT(rect_.anchoredPosition(), IsNear({15, 25}));
  EXPECT_EQ(rect_.transform().localScale(), (Vec2{2, -1}));
  EXPECT_EQ(rect_.sizeDelta(), (Vec2{24, 48}));
  EXPECT_EQ(plain.transform().localPosition(), (Vec2{1, 2}));
}

TEST_F(Animator2dTest, ResizingStartsFromTheShownSizeAndWritesTheSizeDelta) {
  rect_.Stretch();
  animator_.ResizeTo(Size::zero, 1, Easing::linear);
  // One of 60 frames has passed, so 59/60 of the parent's 100 x 50 is left.
  EXPECT_THAT(rect_.sizeDelta(), IsNear(Vec2{100, 50} * (59.0f / 60)));
}

TEST_F(Animator2dTest, StoppingOneTweenLeavesTheOthersAndStoppingAllEndsFinishRoutinesToo) {
  const int move = animator_.MoveTo({70, 20}, 1, Easing::linear, Finish());
  const int fade = animator_.FadeTo(0, 0.5f, Easing::linear, Finish());
  animator_.StopAnimation(move);
  // The move covers 60 units in 60 frames and was stopped after its first step, hence x = 11. The
  // fade ends at 0.5 s and its finish routine would count again about a second later, after this
  // run of 1.2 s.
  simulation_.Run(1.2);
  EXPECT_THAT(rect_.anchoredPosition(), IsNear({11, 20}));
  EXPECT_EQ(finishes_, 1);

  animator_.StopAnimation(fade);  // ended long ago
  animator_.StopAllAnimations();
  simulation_.Run(2);
  EXPECT_EQ(finishes_, 1);
  EXPECT_EQ(animator_.ScaleTo(1, 1, Easing::linear), 3) << "ids are never reused";
}

TEST_F(Animator2dTest, TweensStandStillAtTimeScaleZeroAndEndWithTheirObject) {
  animator_.MoveTo({70, 20}, 1, Easing::linear, Finish());
  engine::Service<engine::Time>().setTimeScale(0);
  simulation_.Run(2);
  EXPECT_THAT(rect_.anchoredPosition(), IsNear({11, 20}));

  engine::Service<engine::Time>().setTimeScale(1);
  // Switching the parent off ends the tween for good; switching it on again does not resume it.
  parent_.gameObject().SetActive(false);
  parent_.gameObject().SetActive(true);
  simulation_.Run(2);
  EXPECT_THAT(rect_.anchoredPosition(), IsNear({11, 20}));
  EXPECT_EQ(finishes_, 0);
}

}  // namespace
}  // namespace game
