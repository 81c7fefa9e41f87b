#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/field_check.h"
#include "engine/core/scene.h"
#include "frontend/startup/title_screen.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/state/loading_overlay.h"
#include "tests/support/game_driver.h"
#include "tests/support/simulation.h"

namespace game {
namespace {

using engine::GameObject;
using testing::IsEmpty;

// Every template that is built on first use. A new world object or screen adds its builder here; templates
// that the scenes make at once are found without it.
const engine::TemplateBuilder kBuiltOnFirstUse[] = {
    &BuildTitleScreen,
    &BuildLoadingOverlay,
};

// Before anything copies them: a template that forgets a field fails here, not inside a launch.
TEST(Templates, EveryTemplateBuiltOnFirstUseSetsEveryField) {
  test::Simulation simulation;
  for (const engine::TemplateBuilder build : kBuiltOnFirstUse) {
    const GameObject& original = engine::Template(build);
    EXPECT_THAT(engine::FindUnsetFields(original), IsEmpty()) << original.name();
  }
}

class TemplatesTest : public testing::Test {
 protected:
  TemplatesTest() {
    test::LaunchToTitle(simulation_);
    for (const engine::TemplateBuilder build : kBuiltOnFirstUse) engine::Template(build);
  }

  test::Simulation simulation_;
};

TEST_F(TemplatesTest, TheScenesSetEveryFieldTheirComponentsNeed) {
  ASSERT_TRUE(GameStateController::instance);
  EXPECT_THAT(engine::FindUnsetFields(engine::Service<engine::Scene>().top().gameObject()), IsEmpty());
}

// Each copy goes onto the main canvas and lives for a frame, hooks and all, before it is checked.
TEST_F(TemplatesTest, EveryTemplateCopiesWithEveryFieldSet) {
  std::vector<const GameObject*> originals;
  for (const engine::Transform* root : engine::Service<engine::Scene>().templates())
    originals.push_back(&root->gameObject());
  ASSERT_GE(originals.size(), std::size(kBuiltOnFirstUse));

  GameObject& canvas = *GameStateController::instance->mainCanvas;
  for (const GameObject* original : originals) {
    SCOPED_TRACE(original->name());
    EXPECT_THAT(engine::FindUnsetFields(*original), IsEmpty()) << "in the template";
    GameObject& copy = engine::Instantiate(*original, &canvas.transform());
    copy.SetActive(true);
    simulation_.Step();
    EXPECT_THAT(engine::FindUnsetFields(copy), IsEmpty()) << "in the copy";
    engine::Destroy(copy);
    simulation_.Step();
  }
}

}  // namespace
}  // namespace game
