/*
 * Feeds raw finger, mouse and key events to the input service and checks what a game sees of them
 * frame by frame. Events queue up between frames, and Frame() steps the engine once and writes the
 * resulting touches as text, so an expectation reads as one frame of input. The later tests push
 * SDL events instead, which the SdlEvents system turns into touches and back key presses during
 * the step.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/sdl_events.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
 protected:
  // Steps a frame and describes its touches.
  std::string Frame() {
    // Indexed by the numeric value of the touch phase, so the order here must match the enum.
    static constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "canceled"};
    engine_.Step(1.0 / 60);
    std::ostringstream text;
    for (const Touch& touch : input_.touches()) {
      text << '[' << touch.fingerId << ' ' << kPhases[static_cast<int>(touch.phase)] << ' '
           << touch.position.x << ',' << touch.position.y;
      if (touch.deltaPosition != Vec2{})
        text << " by " << touch.deltaPosition.x << ',' << touch.deltaPosition.y;
      text << ']';
    }
    return text.str();
  }

  Engine engine_;
  Input& input_ = Service<Input>();
};

TEST_F(InputTest, AFlickBetweenTwoFramesShowsEveryPhase) {
  input_.FingerDown(77, {10, 10});
  input_.FingerMove(77, {15, 10});
  // Both moves land in one frame and merge: from 10,10 to 30,12 is "by 20,2". The second press of
  // finger 77 waits until the first touch has shown its end, then takes the freed id 0.
  input_.FingerMove(77, {30, 12});
  input_.FingerUp(77);
  input_.FingerDown(77, {1, 1});

  EXPECT_EQ(Frame(), "[0 began 10,10]");
  EXPECT_EQ(Frame(), "[0 moved 30,12 by 20,2]");
  EXPECT_EQ(input_.pointerPosition(), (Vec2{30, 12}));
  EXPECT_EQ(Frame(), "[0 ended 30,12]");
  EXPECT_EQ(Frame(), "[0 began 1,1]");
  EXPECT_EQ(Frame(), "[0 still 1,1]");

  input_.FingerDown(77, {2, 2});  // the release got lost
  EXPECT_EQ(Frame(), "[0 canceled 1,1]");
  EXPECT_EQ(Frame(), "[0 began 2,2]");
}

TEST_F(InputTest, TheMultiTouchSwitchIgnoresASecondFingerForItsWholeLife) {
  input_.FingerDown(5, {1, 1});
  input_.FingerDown(6, {2, 2});
  EXPECT_EQ(Frame(), "[0 began 1,1][1 began 2,2]");
  input_.FingerCancel(6);
  EXPECT_EQ(Frame(), "[0 still 1,1][1 canceled 2,2]");

  input_.setMultiTouchEnabled(false);
  // Finger 7 lands while 5 is still held, so it is ignored, and its move after 5 has lifted starts
  // no touch. Finger 8 lands after that lift and counts.
  input_.FingerDown(7, {3, 3});
  input_.FingerUp(5);
  input_.FingerDown(8, {4, 4});
  input_.FingerMove(7, {9, 9});
  EXPECT_EQ(Frame(), "[0 ended 1,1]");
  EXPECT_EQ(Frame(), "[0 began 4,4]");
}

TEST_F(InputTest, SdlMouseAndFingersBecomeTouchesWithoutTheirEchoes) {
  engine_.Provide<SdlEvents>().SetViewport({470, 480}, {100, 0, 270, 480});
  const auto mouse = [](Uint32 type, Uint32 which, Uint8 button) {
    SDL_Event event{};
    // At x 235 the mouse is 135 into the 270 wide viewport, which gives 270 at two units per
    // pixel. SDL counts y from the top and touches from the bottom, so 120 becomes (480 - 120) * 2
    // = 720.
    event.button = {type, 0, 0, which, button, 0, 1, 0, 235, 120};
    SDL_PushEvent(&event);
  };
  const auto finger = [](Uint32 type, SDL_TouchID device, SDL_FingerID id) {
    SDL_Event event{};
    event.tfinger = {type, 0, device, id, 0.5f, 0.75f, 0, 0, 1, 0};
    SDL_PushEvent(&event);
  };

  mouse(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT);
  // SDL's finger copy of the mouse press; if it counted, a second touch would show up in the
  // frame.
  finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0);
  EXPECT_EQ(Frame(), "[0 began 270,720]");
  mouse(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_RIGHT);
  EXPECT_EQ(Frame(), "[0 still 270,720]");
  mouse(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_LEFT);
  EXPECT_EQ(Frame(), "[0 ended 270,720]");

  mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
  finger(SDL_FINGERDOWN, 1, 42);
  EXPECT_EQ(Frame(), "[0 began 270,240]");
}

TEST_F(InputTest, TheBackKeyIsDownForOneFrameAndDoesNotRepeat) {
  engine_.Provide<SdlEvents>();
  const struct {
    SDL_Keycode key;
    bool repeat;
    bool down;
  } cases[] = {{SDLK_ESCAPE, false, true},
               {SDLK_ESCAPE, true, false},
               {SDLK_AC_BACK, false, true},
               {SDLK_a, false, false}};
  for (const auto& c : cases) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.repeat = c.repeat;
    event.key.keysym.sym = c.key;
    SDL_PushEvent(&event);
    Frame();
    EXPECT_EQ(input_.backKeyDown(), c.down) << c.key;
  }
}

}  // namespace
}  // namespace engine
