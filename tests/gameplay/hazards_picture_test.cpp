/*
 * Checks by picture that each kind of enemy shows up where its transform says it is. The
 * constructor builds the room and a camera over it, then the test places the enemies, runs the
 * simulation for 2.4 s in stages and takes one screenshot. Drawn then probes the picture around
 * each object's world position through the same camera.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/graphics/camera.h"
#include "gameplay/objects/bat_controller.h"
#include "gameplay/objects/bullet_controller.h"
#include "gameplay/objects/cannon_controller.h"
#include "gameplay/objects/fish_controller.h"
#include "gameplay/objects/light_ball_controller.h"
#include "gameplay/objects/light_ball_trigger_controller.h"
#include "gameplay/objects/m_spikes_controller.h"
#include "gameplay/objects/m_spikes_trigger_controller.h"
#include "gameplay/objects/platform_controller.h"
#include "gameplay/objects/rotor_controller.h"
#include "gameplay/objects/spikes_controller.h"
#include "gameplay/objects/spikes_m_controller.h"
#include "gameplay/objects/teeth_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/gameplay/hazard_fixture.h"
#include "tests/support/screenshot.h"

namespace game {
namespace {

using engine::Vec2;

// A walled room of 13 x 17 tiles with one of each enemy at work in it, seen whole.
class HazardsPictureTest : public HazardFixture {
 protected:
  // The first loop lays the whole bottom and top rows, corners included. The second covers rows 1
  // to 15 only, so no corner gets two walls. The camera sits at tile (6, 8), the middle of columns
  // 0 to 12 and rows 0 to 16.
  HazardsPictureTest() {
    run->lavaActive = true;
    for (int x = 0; x < 13; ++x) {
      Wall(static_cast<float>(x), 0);
      Wall(static_cast<float>(x), 16);
    }
    for (int y = 1; y < 16; ++y) {
      Wall(0, static_cast<float>(y));
      Wall(12, static_cast<float>(y));
    }
    engine::GameObject& camera = engine::NewObject("camera");
    camera.transform().setPosition(At(6, 8));
    camera.AddComponent<engine::Camera>().orthographicSize = 12 * kTile;
    view = camera.GetComponent<engine::Camera>();
  }

  // Whether anything is drawn within a third of a tile of the middle of that tile.
  bool Drawn(const test::Screenshot& picture, Vec2 world) const {
    // Five points are probed, the middle and four points 0.3 tiles (0.036 units) away, so a sprite
    // with a transparent middle still counts. A pixel value of 0 means nothing was drawn there.
    for (const Vec2 d : {Vec2{0, 0}, Vec2{0.3f, 0}, Vec2{-0.3f, 0}, Vec2{0, 0.3f}, Vec2{0, -0.3f}}) {
      if (picture.At(view->WorldToScreenPoint(world + d * kTile)) != 0) return true;
    }
    return false;
  }

  engine::Handle<engine::Camera> view;
};

TEST_F(HazardsPictureTest, EveryKindOfEnemyIsDrawnWhereItIs) {
  auto& bat = Place<BatController>(&BuildBatTemplate, At(3, 2));
  bat.moveDirection = {1, 0};
  bat.Reset();
  auto& cannon = Place<CannonController>(&BuildCannonTemplate, At(1, 4));
  cannon.direction = {1, 0};
  cannon.Reset();
  auto& platform = Place<PlatformController>(&BuildPlatformTemplate, At(5, 6));
  platform.moveDirection = {1, 0};
  platform.bricksMatrix = {{1, 1, 1}};
  platform.Reset();

  // A tile belongs to the rotor through two links, its own rc and the rotor's tile list, so both
  // are set for the spikes and for the wall arm.
  auto& rotor = Place<RotorController>(&BuildRotorTemplate, At(3, 9));
  rotor.UpdateWithDirection(1);
  rotor.Reset();
  for (const auto& [build, at] : {std::pair{&BuildSpikesTemplate, At(3, 10)}}) {
    auto& tile = PlaceAndReset<GameSuperObject>(build, at);
    tile.rc = &rotor;
    rotor.AddTile(tile);
  }
  WallController& arm = Wall(4, 9);
  arm.rc = &rotor;
  rotor.AddTile(arm);

  Wall(9, 8);
  Wall(9, 10);
  auto& fish = PlaceAndReset<FishController>(&BuildFishTemplate, At(9, 9));
  auto& teeth = Place<TeethController>(&BuildTeethTemplate, At(11, 13));
  teeth.direction = {-1, 1};
  teeth.Reset();

  auto& ball = PlaceAndReset<LightBallController>(&BuildLightBallTemplate, At(6, 12));
  auto& trigger = Place<LightBallTriggerController>(&BuildLightBallTriggerTemplate, At(8, 14));
  trigger.lightBall = ball.gameObject();
  trigger.Reset();
  auto& spikeWall = Place<MSpikesController>(&BuildMSpikesTemplate, At(2, 14));
  spikeWall.neighbours = {};
  spikeWall.Reset();

  // A moment in: a spike is out, the fish has just opened and the second volley is in flight.
  sim.Run(1.7);
  // The trigger is fired by hand, as no player walks into it here. The remaining 0.55 s and 0.15 s
  // give the spike time to come out.
  spikeWall.spikeTriggers[MSpikesController::kTriggerRight]
      ->GetComponent<MSpikesTriggerController>()
      ->ActivateMSpikes();
  sim.Run(0.55);
  fish.DoShot();
  sim.Run(0.15);
  // These must stop the test when they fail, because front() is called on both lists further down
  // and an empty vector has no front.
  ASSERT_FALSE(Live<BulletController>().empty());
  ASSERT_FALSE(Live<SpikesMController>().empty());

  const test::Screenshot picture = sim.Screenshot();
  // The picture is written to disk only when the environment variable names a folder; the checks
  // below run either way.
  if (const char* folder = std::getenv("CINDER_SCREENSHOTS")) {
    picture.Save(std::filesystem::path(folder) / "hazards.png");
  }
  struct Seen {
    const char* what;
    Vec2 at;
  };
  // Positions are read with no further Run after the screenshot, so moving things such as the
  // bullet are looked up where they were drawn. The fish's spikes have no object of their own here
  // and are sought 0.7 tiles above its middle.
  const Seen seen[] = {{"bat", bat.transform().position()},
                       {"cannon", cannon.transform().position()},
                       {"bullet", Live<BulletController>().front()->transform().position()},
                       {"platform", platform.transform().position()},
                       {"rotor", rotor.transform().position()},
                       {"fish", fish.transform().position()},
                       {"fish spikes", fish.transform().position() + Vec2{0, kTile * 0.7f}},
                       {"teeth", teeth.transform().position()},
                       {"light ball", ball.transform().position()},
                       {"light ball trigger", trigger.transform().position()},
                       {"pop-up spike", Live<SpikesMController>().front()->transform().position()}};
  for (const Seen& s : seen) EXPECT_TRUE(Drawn(picture, s.at)) << s.what;
}

}  // namespace
}  // namespace game
