/*
 * Loads the demo scene, lets it run, then taps its button and checks that the bar is three
 * quarters full.
 */
#include "app/demo_scene.h"

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "tests/support/log_capture.h"
#include "tests/support/simulation.h"

namespace game {
namespace {

TEST(DemoSceneTest, FindsItsResourcesShowsItsTextsAndAnswersItsButton) {
  test::Simulation simulation;
  // Capturing starts before the scene loads, so that a complaint about a resource during loading
  // fails the last check.
  const test::LogCapture log;
  engine::Scene& scene = engine::Service<engine::Scene>();
  scene.LoadScene(scene.AddScene(BuildDemoScene));
  simulation.Run(1);
  EXPECT_GT(simulation.Screenshot().Count(test::rgb::kWhite), 10'000);

  const engine::GameObject& top = scene.top().gameObject();
  simulation.Tap(*top.FindChild("button"));
  EXPECT_EQ(top.FindChild("bar")->GetComponent<engine::Image>()->fillAmount, 0.75f);
  EXPECT_THAT(log.lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
