/*
 * Plays arcade runs inside a simulated game and checks what the driver, the level loader, the
 * camera and the scene make of them. The fixture launches with the tutorial stage already set and
 * waits for the time service before a test body runs. Each test then enters the run from the title
 * through the hub, moves the climber or a door to the spot where the situation arises, and steps
 * the simulation. Sections are counted through a static event that outlives a single test, so the
 * fixture drops its handler at the end.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/keys.h"
#include "data/time_manager.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/run/world_objects.h"
#include "screens/hub/game_over_controller.h"
#include "tests/scenarios/run_player.h"

namespace game {
namespace {

constexpr engine::Vec2 kMiddle = engine::kScreenSize / 2;

// Looked up on every call, so no reference is held across the fixture's relaunch.
GameStateController& States() {
  return *GameStateController::instance;
}

// Where the pictures go when asked for: CINDER_SCREENSHOTS=docs.
std::optional<std::filesystem::path> ScreenshotFolder() {
  const char* folder = std::getenv("CINDER_SCREENSHOTS");
  if (!folder) return std::nullopt;
  return std::filesystem::path(folder);
}

class ArcadeRunTest : public testing::Test {
 protected:
  // The simulation member is built before this body runs, so the data manager can be used here.
  // The tutorial stage is set ahead of the relaunch so that the launch starts with it. EXPECT
  // stands in for ASSERT because a fatal assertion cannot be used in a constructor.
  ArcadeRunTest() {
    DataManager::Instance()->setTutorialStage(TutorialStage::Complete);
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
    // Subscribed only after the launch, so the count starts there and includes the sections queued
    // while a run is being set up.
    GameController::OnSectionQueued.Subscribe(
        [this](const SectionIndex&, const SectionSettings&) { ++queued_; });
  }
  // The handler holds this fixture's address and must not outlive it. Clear drops every subscriber
  // of the event, not just this one.
  ~ArcadeRunTest() override { GameController::OnSectionQueued.Clear(); }

  // A failed wait records a fatal failure but returns from this helper only; the calling test goes
  // on.
  void TapWhenReady(const engine::GameObject& object) {
    ASSERT_TRUE(simulation_.RunUntil([] { return States().touchesEnabled(); }, 5));
    simulation_.Tap(object);
  }

  // From the title through the hub's arcade tab and its play button.
  void PlayArcadeFromTheHub() {
    simulation_.Tap(kMiddle);
    // The hub shows up as the GameOver state, also when no run has been played yet.
    ASSERT_TRUE(simulation_.RunUntil([] { return States().gameState() == GameState::GameOver; }, 3));
    GameOverController& hub = *engine::FindObjectOfType<GameOverController>();
    TapWhenReady(*hub.btnArcade);
    ASSERT_EQ(hub.activeContent(), GameOverController::kArcadeTab);
    TapWhenReady(hub.btnPlayArcadeTransform->gameObject());
    ASSERT_TRUE(run_.WaitForSwipes(15));
  }

  test::Simulation simulation_;
  // Must stay below simulation_: members are built in the order they are declared, and this one
  // takes a reference to it.
  test::RunPlayer run_{simulation_};
  int queued_ = 0;
};

TEST_F(ArcadeRunTest, TheHubsArcadePlayButtonStartsARunThatKeepsBuildingAboveTheClimber) {
  PlayArcadeFromTheHub();
  GameController& driver = *test::RunPlayer::driver();
  // Stage -1 stands for the endless run; story stages count from 0.
  EXPECT_EQ(driver.stageIndex(), -1);
  EXPECT_GE(queued_, 7);
  LevelLoader& loader = *driver.levelLoader();
  EXPECT_GT(loader.sectionOffset().y - test::RunPlayer::player().position().y, 2.4f);

  // A climber just below the top: one section a physics step until 2.4 units are queued above it again.
  engine::Transform& body = test::RunPlayer::player().transform();
  // Leaves a gap of 1 unit, well under the 2.4 that the loader keeps free above the climber, so it
  // has to build again.
  body.setLocalPosition({body.localPosition().x, loader.sectionOffset().y - 1});
  const int before = queued_;
  simulation_.Step(1, 0.02);
  EXPECT_EQ(queued_, before + 1);
  // The bound of ten steps keeps a loader that has stopped building from hanging the test; the
  // check after the loop then reports the short gap.
  for (int step = 0; step < 10 && loader.sectionOffset().y - test::RunPlayer::player().position().y < 2.4f;
       ++step) {
    simulation_.Step(1, 0.02);
  }
  EXPECT_GE(loader.sectionOffset().y - test::RunPlayer::player().position().y, 2.4f);
}

TEST_F(ArcadeRunTest, ABonusDoorTakesTheClimberIntoARunZoneBesideTheShaft) {
  // Set before the hub is opened, so the value is in place when the run starts.
  Keys::zoneBonusesSectionsCount.Set("30 0");
  PlayArcadeFromTheHub();
  GameController& driver = *test::RunPlayer::driver();
  PlayerController& player = test::RunPlayer::player();
  // Without lava flowing first, the later check that the door stops it would prove nothing.
  driver.ActivateLava(true);

  // A door one tile to the right, as a bonus section puts it in the climber's way.
  engine::GameObject& door =
      GameObjectsPool::Instance()->GetGameObjectFromPool(*driver.levelLoader()->bonusDoorTemplate);
  door.transform().SetParent(&driver.transform(), false);
  door.transform().setLocalPosition(player.position() + engine::Vec2{DataManager::tileSize, 0});
  // A pooled object may carry state from earlier use, so it is reset once it stands in its place.
  if (auto* placed = door.GetComponent<GameSuperObject>()) placed->Reset();
  // Read before the door is touched, as the glide is measured from here.
  const float cameraX = engine::Camera::main()->transform().localPosition().x;
  // The touch is handed over directly instead of waiting for physics, so the checks up to the next
  // Run see its immediate effects.
  player.ProcessCollider(*door.GetComponent<engine::Collider>());

  EXPECT_EQ(driver.BonusZoneActive(), 1);
  EXPECT_TRUE(player.running());
  EXPECT_FALSE(driver.lavaActive());
  EXPECT_TRUE(WorldObjects::Removed(door));
  simulation_.Run(2);
  EXPECT_FALSE(driver.alignCameraX()) << "the glide is over";
  EXPECT_FLOAT_EQ(engine::Camera::main()->transform().localPosition().x,
                  cameraX + 127 * DataManager::tileSize);
  if (driver.eolo) {
    EXPECT_TRUE(driver.eolo->activeSelf());
  }
  if (const auto folder = ScreenshotFolder()) simulation_.Screenshot().Save(*folder / "arcade_bonus.png");
}

TEST_F(ArcadeRunTest, DashingUpThroughAZoneEndsExitChangesTheZoneAndTheLandingClosesItBelow) {
  PlayArcadeFromTheHub();
  GameController& driver = *test::RunPlayer::driver();
  PlayerController& player = test::RunPlayer::player();
  LevelLoader& loader = *driver.levelLoader();
  // Up the shaft until the zone's end is built.
  std::vector<engine::GameObject*> exits;
  // Each step puts the climber 2 units below the top, inside the 2.4 the loader fills, so every
  // step asks for more shaft. At 0.02 seconds a step, 3000 steps give up after one simulated
  // minute.
  for (int step = 0; step < 3000 && exits.empty(); ++step) {
    player.transform().setLocalPosition({0, loader.sectionOffset().y - 2});
    simulation_.Step(1, 0.02);
    exits = engine::FindObjectsWithTag("zoneExit");
  }
  ASSERT_FALSE(exits.empty());
  while (loader.queuedCount() > 1) simulation_.Step();
  const engine::Vec2 exitAt = exits.front()->transform().localPosition();
  // Two tiles under the exit, so a single swipe up carries the climber through it.
  player.transform().setLocalPosition(exitAt - engine::Vec2{0, 2 * DataManager::tileSize});
  ASSERT_TRUE(run_.SwipeAndLand(SDirection::Up));
  EXPECT_EQ(driver.currentZone(), 1);
  EXPECT_FALSE(driver.zoneChanged()) << "landed";
  EXPECT_NE(driver.wallActiveIndex(), 0);
  // A row of eleven bricks seven tiles below the landing, across the view's middle.
  const float tile = DataManager::tileSize;
  const float rowY = player.position().y - 7 * tile;
  const float middle = engine::Camera::main()->transform().localPosition().x;
  int row = 0;
  for (engine::GameObject* wall : engine::FindObjectsWithTag("wall")) {
    const engine::Vec2 at = wall->transform().localPosition();
    // Strictly less than 5.5 tiles to either side takes in brick centres from -5 to +5 tiles,
    // which makes eleven. The height is compared with a small tolerance because it comes from
    // float arithmetic.
    if (std::abs(at.y - rowY) < 1e-3f && std::abs(at.x - middle) < 5.5f * tile) ++row;
  }
  EXPECT_GE(row, 11);
}

}  // namespace
}  // namespace game
