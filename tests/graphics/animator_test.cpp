/*
 * Drives an Animator copied from a template through looping, one-shot and resting clips, and
 * checks the frames shown and the events raised. The constructor builds the states and transitions
 * on the design and instantiates it; Watch then steps time and spells the frames as digits, while
 * Listener spells the events as letters.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/ui/builders.h"
#include "tests/support/log_capture.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

struct Listener : Component {
  void OnStep() { heard += 's'; }
  void OnEnd() { heard += 'e'; }
  void Hide() { gameObject().SetActive(false); }

  std::string heard;
};

class AnimatorTest : public testing::Test, public test::Stage {
 protected:
  AnimatorTest() {
    GameObject& design = NewTemplate("figure");
    design.AddComponent<Image>();
    auto& ear = design.AddComponent<Listener>();
    auto& controller = design.AddComponent<Animator>();
    // Event positions count frames from 0, so 2 in the two-frame "jump" is its end. "grey" has no
    // `next` and rests on its last frame.
    controller.states = {
        {.name = "idle", .frames = {frames[0], frames[1]}, .events = {{0, {&ear, &Listener::OnStep}}}},
        {.name = "jump",
         .frames = {frames[2], frames[3]},
         .loop = false,
         .next = "idle",
         .events = {{2, {&ear, &Listener::OnEnd}}}},
        {.name = "grey", .frames = {frames[4], frames[5]}, .loop = false},
    };
    controller.transitions = {{"idle", "jump", "jump"},
                              {.to = "grey", .parameter = "disabled"},
                              {"grey", "idle", "disabled", false}};

    GameObject& figure = Instantiate(design, &canvas.transform());
    animator = figure.GetComponent<Animator>();
    listener = figure.GetComponent<Listener>();
  }

  // The numbers of the frames shown after each of so many tenths of a second.
  std::string Watch(int tenths) {
    std::string shown;
    for (int i = 0; i < tenths; ++i) {
      // Slightly over 0.1 s, so rounding cannot leave a step just short of the next frame.
      Step(1, 0.1001);
      shown += animator->GetComponent<Image>()->sprite.name.back();
    }
    return shown;
  }

  const std::vector<Sprite> frames = LoadStrip("Sprites/Demo/coin", 6);
  Animator* animator;
  Listener* listener;
};

TEST_F(AnimatorTest, ATriggerPlaysAClipOnceAndItsEventsReachTheCopy) {
  EXPECT_EQ(animator->GetComponent<Image>()->sprite, frames[0]);
  EXPECT_EQ(Watch(3), "212");
  animator->SetTrigger("jump");
  EXPECT_EQ(Watch(6), "341212");
  // In order: the start of idle, its loop at 0.2 s, the end of the jump, then two more starts of
  // idle.
  EXPECT_EQ(listener->heard, "ssess");
}

TEST_F(AnimatorTest, ABooleanHoldsAStateAndATriggerWaitsForItsTransition) {
  animator->SetBool("disabled", true);
  EXPECT_EQ(Watch(4), "5666");
  animator->SetTrigger("jump");
  // No transition leads from grey to jump, so the trigger is kept and fires once idle is back: 1,
  // then 3 and 4.
  EXPECT_EQ(Watch(1), "6");
  animator->SetBool("disabled", false);
  EXPECT_EQ(Watch(4), "1341");
}

TEST_F(AnimatorTest, ALongFrameSkipsNoEventAndStoppedTimeRaisesNone) {
  animator->states[0].frameRate = 20;
  Step(1, 0.31);
  // At 20 frames a second the loop lasts 0.1 s, so 0.31 s holds starts at 0, 0.1, 0.2 and 0.3.
  EXPECT_EQ(listener->heard, "ssss");
  Service<Time>().setTimeScale(0);
  EXPECT_EQ(Watch(3), "111");
  EXPECT_EQ(listener->heard, "ssss");
}

TEST_F(AnimatorTest, AnEventMayHideTheObjectWhichThenStartsOver) {
  animator->states[1].events = {{1, {listener, &Listener::Hide}}};
  animator->SetTrigger("jump");
  Step(2, 0.3);
  // Hiding at frame 1 stops the clip there, though 0.3 s would have carried it past its end.
  EXPECT_EQ(animator->stateName(), "jump");
  animator->gameObject().SetActive(true);
  EXPECT_EQ(Watch(2), "21");
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndTheClipRests) {
  const test::LogCapture log;
  animator->states[1].next = "fly";
  animator->SetTrigger("jump");
  EXPECT_EQ(Watch(4), "3444");
  // Exactly one line, although the clip rests for several steps.
  EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("\"fly\"")));
}

}  // namespace
}  // namespace engine
