/*
 * Tests game time, coroutines and delayed calls by recording the number of the frame on which
 * things happen. Step() runs frames of 1/60 second, so a delay of 0.1 seconds is expected six
 * frames later and the checks can compare whole numbers. Actors made through NewActor() write into
 * the same list of marks, which shows the order across owners too. The tests cover time scaling,
 * waits, stopping routines, cancelling calls and what remains after an owner is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes the numbers of the frames on which things happen.
struct Actor : Component {
  void Mark() { marks->push_back(static_cast<int>(Service<Time>().frameCount())); }
  void MarkTwice() {
    Mark();
    Mark();
  }

  template <class Awaitable>
  Routine MarkAfter(Awaitable wait, int times = 1) {
    for (int i = 0; i < times; ++i) {
      co_await wait;
      Mark();
    }
  }

  Routine DoEachFrame(std::function<void()> action) {
    for (;;) {
      co_await NextFrame();
      // Runs before Mark(), so an action that stops this routine still leaves one mark: the code
      // up to the next co_await runs on.
      action();
      Mark();
    }
  }

  void FixedUpdate() override {
    ++fixedSteps;
    // Read inside a fixed step, where deltaTime() gives the length of the step and not that of the
    // frame.
    fixedDelta = deltaTime();
  }

  std::vector<int>* marks = nullptr;
  int fixedSteps = 0;
  float fixedDelta = 0;
};

class TimingTest : public testing::Test {
 protected:
  Actor& NewActor() {
    Actor& actor = NewObject("actor").AddComponent<Actor>();
    actor.marks = &marks_;
    return actor;
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Step(1.0 / 60);
  }

  // Members are built in this order, and NewActor() needs both the list and the engine, so the
  // actor has to stay last.
  std::vector<int> marks_;
  Engine engine_;
  Time& time_ = Service<Time>();
  Actor& actor_ = NewActor();
};

TEST_F(TimingTest, FixedStepsKeepUpWithScaledTimeAndAHitchIsCapped) {
  std::vector<int> stepsPerFrame;
  for (int i = 0; i < 6; ++i) {
    Step(1);
    stepsPerFrame.push_back(std::exchange(actor_.fixedSteps, 0));
  }
  // The first frame ends at 0.0167 seconds, short of the first step at 0.02. The next five each
  // pass one more multiple, up to 0.1.
  EXPECT_THAT(stepsPerFrame, ElementsAre(0, 1, 1, 1, 1, 1));
  EXPECT_FLOAT_EQ(actor_.fixedDelta, 0.02f);

  // Scaled time moves by no more than 1/3 second, from 0.1 to 0.433, which passes the steps 6 to
  // 21, so 16 of them. Real time takes the full 2.5 seconds and reaches 2600 ms.
  engine_.Step(2.5);
  EXPECT_EQ(std::exchange(actor_.fixedSteps, 0), 16);
  EXPECT_FLOAT_EQ(time_.deltaTime(), 1.0f / 3);
  EXPECT_FLOAT_EQ(time_.unscaledDeltaTime(), 2.5f);
  EXPECT_EQ(time_.realMilliseconds(), 2600);

  Step(60 * 60);
  EXPECT_EQ(actor_.fixedSteps, 3000);
  // Thirty days are 2,592,000,000 ms, more than a 32-bit signed integer holds.
  engine_.Step(30 * 86400.0);
  EXPECT_GT(time_.realMilliseconds(), INT32_MAX);
}

TEST_F(TimingTest, TimeScaleZeroStopsOnlyScaledTime) {
  actor_.StartCoroutine(actor_.MarkAfter(WaitForSeconds(0.1)));
  actor_.StartCoroutine(actor_.MarkAfter(WaitForSecondsRealtime(0.1)));
  actor_.Invoke(&Actor::Mark, 0.2);
  time_.setTimeScale(0);
  Step(100);
  // Only the realtime wait ends, on frame 6. The scaled ones begin to count after frame 100 and
  // end 6 and 12 frames later.
  EXPECT_THAT(marks_, ElementsAre(6));
  EXPECT_EQ(actor_.fixedSteps, 0);
  EXPECT_EQ(time_.deltaTime(), 0);

  time_.setTimeScale(1);
  Step(20);
  EXPECT_THAT(marks_, ElementsAre(6, 106, 112));
}

TEST_F(TimingTest, AWaitEndsOnTheFirstLaterFrameThatReachesIt) {
  const struct {
    detail::WaitAwaiter wait;
    std::vector<int> frames;  // of two waits in a row, counted from the Update that began them
  } cases[] = {
      {WaitForSeconds(0.3f), {18, 36}}, {WaitForSeconds(0.301), {19, 38}},
      {WaitForSeconds(0), {1, 2}},      {NextFrame(), {1, 2}},
      {WaitForEndOfFrame(), {0, 1}},
  };
  struct Starter : Component {
    void Update() override {
      // Takes the action out before calling it, so it runs in one Update only.
      if (action) std::exchange(action, nullptr)();
    }
    std::function<void()> action;
  };
  Starter& starter = NewObject("starter").AddComponent<Starter>();
  for (const auto& c : cases) {
    marks_.clear();
    // The starter acts in the Update of the next frame, hence the added one.
    const int begun = static_cast<int>(time_.frameCount()) + 1;
    starter.action = [&] { actor_.StartCoroutine(actor_.MarkAfter(c.wait, 2)); };
    Step(60);
    EXPECT_THAT(marks_, ElementsAre(begun + c.frames[0], begun + c.frames[1]));
  }
}

TEST_F(TimingTest, RoutinesAwaitConditionsAndEachOtherWithoutLosingAFrame) {
  struct Script {
    // Takes pointers as parameters because those are copied into the coroutine, which goes on
    // after this call has returned.
    static Routine Run(Actor* actor, const bool* go) {
      actor->Mark();
      // A condition that already holds, an empty routine and one with no turns cost no frame: the
      // two marks of the fourth wait fall on frames 1 and 2.
      co_await WaitUntil([] { return true; });
      co_await Routine();
      co_await actor->MarkAfter(NextFrame(), 0);
      co_await actor->MarkAfter(NextFrame(), 2);
      actor->Mark();
      co_await actor->StartCoroutine(actor->MarkAfter(WaitForSeconds(0.05)));
      actor->Mark();
      co_await WaitUntil([go] { return *go; });
      actor->Mark();
    }
  };
  bool go = false;
  const RoutineHandle script = actor_.StartCoroutine(Script::Run(&actor_, &go));
  EXPECT_THAT(marks_, ElementsAre(0));
  Step(10);
  EXPECT_TRUE(script.running());
  go = true;
  Step(5);
  // The wait of 0.05 seconds takes three frames, from 2 to 5, and each routine awaiting another
  // goes on in the very frame that one ends. The flag is set after frame 10 and seen on 11.
  EXPECT_THAT(marks_, ElementsAre(0, 1, 2, 2, 5, 5, 11));
  EXPECT_FALSE(script.running());
}

TEST_F(TimingTest, EveryWayOfStoppingEndsARoutineEvenFromInsideIt) {
  using Stopper = std::function<void(Actor&, RoutineHandle)>;
  const Stopper stoppers[] = {
      [](Actor&, RoutineHandle handle) { handle.Stop(); },
      [](Actor& actor, RoutineHandle) { actor.StopAllCoroutines(); },
      [](Actor& actor, RoutineHandle) { actor.setEnabled(false), actor.setEnabled(true); },
      [](Actor& actor, RoutineHandle) {
        actor.gameObject().SetActive(false), actor.gameObject().SetActive(true);
      },
      [](Actor& actor, RoutineHandle) { Destroy(actor.gameObject()); },
  };
  for (const Stopper& stop : stoppers) {
    marks_.clear();
    Actor& actor = NewActor();
    RoutineHandle handle;
    // The handle is captured by reference and assigned before the action can run, as the routine
    // waits for the next frame first.
    handle = actor.StartCoroutine(actor.DoEachFrame([&] { stop(actor, handle); }));
    Step(5);
    EXPECT_EQ(marks_.size(), 1u);
    EXPECT_FALSE(handle.running());
  }
}

TEST_F(TimingTest, AStoppedRoutineReleasesWhoeverAwaitsIt) {
  const RoutineHandle sleeper = actor_.StartCoroutine(actor_.MarkAfter(WaitForSeconds(100)));
  actor_.StartCoroutine(actor_.MarkAfter(sleeper));
  Step(3);
  sleeper.Stop();
  Step(3);
  // Stopped after frame 3, so the routine waiting for it goes on at frame 4 instead of after 100
  // seconds.
  EXPECT_THAT(marks_, ElementsAre(4));
}

TEST_F(TimingTest, ARoutineNeverRunsOnAnInactiveOwnerOrForAComponentThatIsGone) {
  Actor& other = NewActor();
  // The routine is run by one actor but belongs to the code of another. When that other is
  // destroyed, it must not resume, even though the actor running it is still active.
  actor_.StartCoroutine(other.MarkAfter(WaitForSeconds(0.1)));
  other.gameObject().SetActive(false);
  EXPECT_FALSE(other.StartCoroutine(other.MarkAfter(NextFrame())).running());
  Destroy(other.gameObject());
  Step(20);
  EXPECT_THAT(marks_, IsEmpty());
}

TEST_F(TimingTest, AnExceptionInARoutineReachesTheLoop) {
  actor_.StartCoroutine(actor_.DoEachFrame([] { throw std::runtime_error("no levels"); }));
  EXPECT_THROW(Step(1), std::runtime_error);
}

TEST_F(TimingTest, DelayedCallsOutlastInactivityButNotTheirOwner) {
  actor_.InvokeRepeating(&Actor::Mark, 0.1, 0.2);
  actor_.Invoke(&Actor::MarkTwice, 0.1);
  actor_.Invoke(&Actor::MarkTwice, 0.2);
  // Cancels both pending calls of this method and leaves the repeating one, which marks frames 6,
  // 18 and 30 although the object is inactive.
  actor_.CancelInvoke(&Actor::MarkTwice);
  EXPECT_FALSE(actor_.IsInvoking(&Actor::MarkTwice));
  EXPECT_TRUE(actor_.IsInvoking(&Actor::Mark));
  actor_.gameObject().SetActive(false);
  Step(30);
  Destroy(actor_.gameObject());
  Step(30);
  EXPECT_THAT(marks_, ElementsAre(6, 18, 30));
}

TEST_F(TimingTest, AfterAHitchDueCallsComeEarliestFirstAndRepeatingOnesOnce) {
  std::string order;
  // Even with a delay of 0, a call made during a delayed call waits for the next frame, so "d" is
  // missing from the first result.
  actor_.Invoke([&] { order += 'c', actor_.Invoke([&] { order += 'd'; }, 0); }, 0.3);
  actor_.InvokeRepeating([&] { order += 'a'; }, 0.1, 0.1);
  actor_.Invoke([&] { order += 'b'; }, 0.2);
  // Capped to 1/3 second, this makes all three calls due. The repeating one runs once, not three
  // times, and keeps to its rhythm: it is next due at 0.4, four frames later.
  engine_.Step(1);
  EXPECT_EQ(order, "abc");
  Step(3);
  EXPECT_EQ(order, "abcd");
  Step(1);
  EXPECT_EQ(order, "abcda");
}

// Cancelling every call of an owner keeps no list of its own; these are the ways it could go stale.
TEST_F(TimingTest, CancellingEveryCallOfAnOwnerEndsJustThoseUpToThatMoment) {
  const struct {
    const char* what;
    std::function<void(Actor& actor, Actor& other)> arrange;
    std::vector<int> marks;
    bool actorInvoking;
  } cases[] = {
      {"cancelled, then given a new call",
       [](Actor& actor, Actor&) {
         actor.Invoke(&Actor::MarkTwice, 0.1);
         actor.CancelInvoke();
         actor.Invoke(&Actor::Mark, 0.2);
       },
       {12},
       false},
      {"cancelled from inside its own repeating call",
       [](Actor& actor, Actor&) {
         actor.InvokeRepeating([&actor] { actor.Mark(), actor.CancelInvoke(); }, 0.1, 0.1);
       },
       {6},
       false},
      {"another owner cancelled",
       [](Actor& actor, Actor& other) {
         actor.InvokeRepeating(&Actor::Mark, 0.1, 0.2);
         other.Invoke(&Actor::MarkTwice, 0.1);
         other.CancelInvoke();
       },
       {6, 18},
       true},
      {"one call cancelled, then all, then one more added",
       [](Actor& actor, Actor&) {
         actor.Invoke(&Actor::Mark, 0.1);
         actor.Invoke(&Actor::MarkTwice, 0.1);
         actor.CancelInvoke(&Actor::MarkTwice);
         actor.CancelInvoke();
         // Cancels a call that is already gone, which must not upset the one added next.
         actor.CancelInvoke(&Actor::Mark);
         actor.Invoke(&Actor::MarkTwice, 0.3);
       },
       {18, 18},
       false},
      {"a call made once is no longer pending",
       [](Actor& actor, Actor&) { actor.Invoke(&Actor::Mark, 0.1); },
       {6},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    marks_.clear();
    Actor& actor = NewActor();
    Actor& other = NewActor();
    const int start = static_cast<int>(time_.frameCount());
    c.arrange(actor, other);
    Step(20);
    std::vector<int> marks = marks_;
    // Frame numbers go on rising through the cases, so they are made relative to the start of this
    // one.
    for (int& mark : marks) mark -= start;
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(actor.IsInvoking(), c.actorInvoking);
    EXPECT_FALSE(other.IsInvoking());
    Destroy(actor.gameObject());
    Destroy(other.gameObject());
    // Destruction takes effect at the end of a frame, so this step clears both actors away before
    // the next case.
    Step(1);
  }
}

TEST_F(TimingTest, ANewOwnerInheritsNothingOfAGoneOneInTheSameSlot) {
  for (int round = 0; round < 3; ++round) {
    Actor& doomed = NewActor();
    doomed.Invoke(&Actor::Mark, 0.5);
    doomed.CancelInvoke();
    // The owner goes with one call cancelled and one still pending, so neither kind may pass to
    // the next user of its slot.
    doomed.InvokeRepeating(&Actor::Mark, 0.5, 0.5);
    const std::uint32_t slot = doomed.id().slot;
    Destroy(doomed.gameObject());
    Step(1);
    Actor& next = NewActor();
    ASSERT_EQ(next.id().slot, slot) << "the table hands out the slot given back last";
    EXPECT_FALSE(next.IsInvoking());
    next.Invoke(&Actor::Mark, 0.1);
    EXPECT_TRUE(next.IsInvoking());
  }
  marks_.clear();
  Step(60);
  // One mark for each new owner. A repeating call left over from a gone owner would add more
  // within these 60 frames.
  EXPECT_EQ(marks_.size(), 3u);
}

TEST_F(TimingTest, StoppingEveryRoutineOfAnOwnerLeavesOtherOwnersAndLaterRoutines) {
  Actor& other = NewActor();
  const RoutineHandle early = actor_.StartCoroutine(actor_.MarkAfter(NextFrame()));
  const RoutineHandle first = actor_.StartCoroutine(actor_.MarkAfter(WaitForSeconds(1)));
  const RoutineHandle waiting = actor_.StartCoroutine(actor_.MarkAfter(first));
  const RoutineHandle others = other.StartCoroutine(other.MarkAfter(WaitForSeconds(0.5)));
  Step(2);
  EXPECT_FALSE(early.running());
  actor_.StopAllCoroutines();
  EXPECT_FALSE(first.running());
  // Being released by the end of the awaited routine does not help here: both belong to the same
  // owner, so it stops without a mark.
  EXPECT_FALSE(waiting.running());
  EXPECT_TRUE(others.running());
  const RoutineHandle later = actor_.StartCoroutine(actor_.MarkAfter(WaitForSeconds(0.5)));
  actor_.StopAllCoroutines();
  actor_.StartCoroutine(actor_.MarkAfter(WaitForSeconds(0.5)));
  Step(90);
  EXPECT_FALSE(later.running());
  // Frame 1 is the early routine, 30 the other owner's, and 32 the one started on frame 2 after
  // the last stop.
  EXPECT_THAT(marks_, ElementsAre(1, 30, 32));
}

}  // namespace
}  // namespace engine
