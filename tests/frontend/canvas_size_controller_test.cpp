/*
 * Changes the window's shape and checks the three things that follow from it: the logical screen
 * size, the camera's size and the size of the main canvas with the screen on it. The screen size
 * changes inside the fitting call itself, while the camera and the canvas are checked a frame
 * later.
 */
#include "frontend/canvas_size_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "frontend/state/game_state_controller.h"
#include "tests/support/game_driver.h"
#include "tests/support/matchers.h"

namespace game {
namespace {

using engine::Vec2;

// A window that takes another shape: the screen follows within the shapes that phones and tablets have.
TEST(CanvasSizeControllerTest, TheScreenTakesTheWindowsShapeWithinThePhonesAndTablets) {
  const test::Simulation simulation;
  // The height is always 960 and the width is 960 times the window's aspect, held between 432 and
  // 720. A window of 600 x 2000 would give 288 and is raised to 432; 1920 x 1080 is cut to 720.
  const struct {
    Vec2 window;
    float screenWidth;
  } cases[] = {
      {{540, 960}, 540},  {{1080, 1920}, 540}, {{1080, 2400}, 432}, {{600, 2000}, 432},
      {{768, 1024}, 720}, {{1920, 1080}, 720}, {{480, 960}, 480},
  };
  for (const auto& c : cases) {
    engine::FitScreenTo(c.window);
    EXPECT_EQ(engine::ScreenSize(), (Vec2{c.screenWidth, 960})) << c.window.x << " x " << c.window.y;
  }
  EXPECT_FALSE(engine::FitScreenTo({0, 960}));
  EXPECT_EQ(engine::ScreenSize().x, 480) << "an empty window changes nothing";
}

// The arcade shaft must stay whole on narrow phones; tablets see more of the maze around it.
TEST(CanvasSizeControllerTest, TheCameraAndTheMainCanvasFollowTheScreensShape) {
  test::Simulation simulation;
  test::LaunchToTitle(simulation);
  const engine::Camera& camera = *engine::Camera::main();
  const float sceneSize = camera.orthographicSize;
  // The canvas is 200 units high per unit of camera size. At a width of 720 that is 1.28 * 200 =
  // 256, and 256 * 720 / 960 = 192 across.
  const struct {
    float screenWidth;  // over a height of 960
    float cameraSize;
    Vec2 canvas;
  } cases[] = {
      {720, 1.28f, {192, 256}},
      {480, 1.6f, {160, 320}},
      {540, sceneSize, {160, 284.4444f}},
      {600, sceneSize, {600.0f / 960 * sceneSize * 200, sceneSize * 200}},
  };
  for (const auto& c : cases) {
    engine::FitScreenTo({c.screenWidth, 960});
    simulation.Step();
    EXPECT_NEAR(camera.orthographicSize, c.cameraSize, 1e-4f) << c.screenWidth;
    const auto& canvas = engine::RectTransform::Of(*GameStateController::instance->mainCanvas);
    EXPECT_THAT(canvas.rect().size(), test::IsNear(c.canvas, 0.001f)) << c.screenWidth;
    EXPECT_THAT(engine::RectTransform::Of(*GameStateController::instance->activeScreen()).rect().size(),
                test::IsNear(c.canvas, 0.001f))
        << "the screen fills the canvas";
  }

  // The last row left the screen 600 wide, so the relaunch has something to reset.
  simulation.Relaunch();
  EXPECT_EQ(engine::ScreenSize(), engine::kScreenSize) << "every launch starts with the phone's shape";
}

}  // namespace
}  // namespace game
