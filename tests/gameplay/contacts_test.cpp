/*
 * Sends the climber against spikes, lava, ice, walls and timer walls and checks what each contact
 * does to it, to the run and to the log. The fixture starts a real run and moves the climber into
 * the open. Most tests then ask for a free direction, put an object from the pool a few tiles
 * along it, dash and step until the climber dies or stops. Distances are in tiles from the
 * climber's position at that moment, so an object has to be placed before the dash begins. Tests
 * that depend on timing are repeated over several frame phases, since physics steps and frames
 * need not coincide.
 */
#include <cstdio>
#include <optional>
#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "gameplay/objects/ice_controller.h"
#include "gameplay/objects/spikes_controller.h"
#include "gameplay/objects/timer_wall_controller.h"
#include "gameplay/objects/wall_controller.h"
#include "gameplay/player/player_trail_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/gameplay/frame_phase.h"
#include "tests/gameplay/run_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using game::SDirection;

// Gives each test a running game with the climber standing clear of the maze, and the helpers to
// set up one dash.
class ContactsTest : public test::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    Start();
    simulation_.Run(0.3);
    // Out in the open, beside the maze, with the checkpoint there.
    player().transform().setLocalPosition({-3, player().transform().localPosition().y});
    // Saved after the move, so a shield bounce leads back to the new place and not to where the
    // run began.
    driver().SavePrevPosition(player());
  }

  // A free direction for at least that many tiles from the standing climber.
  std::optional<engine::Vec2> Open(float tiles) {
    // The first direction that fits wins, so a test may get any of the four and must express its
    // positions through d.
    for (const SDirection s : {SDirection::Up, SDirection::Right, SDirection::Left, SDirection::Down}) {
      const engine::Vec2 d = game::DirectionVector(s);
      if (!player().CanJumpWithDirection(d)) continue;
      // The ray starts half a tile ahead of the climber's centre, and its distance counts from
      // there. With four tiles asked for, the nearest obstacle is thus more than 4.5 tiles from
      // the centre; a ray that hits nothing counts as open.
      const auto hit = engine::Service<engine::Physics>().Raycast(
          player().transform().position() + d * tile() * 0.5f, d, 100, game::PlayerController::kRayMask);
      if (!hit || hit->distance > tiles * tile()) return d;
    }
    // Callers assert the result before they use it.
    return std::nullopt;
  }

  // A world object of that template from the pool, `tiles` ahead of the climber.
  engine::GameObject& Put(engine::TemplateBuilder build, engine::Vec2 d, float tiles) {
    engine::GameObject* object = game::WorldObjects::Take(
        engine::Template(build), driver().levelLoader() ? &driver().levelLoader()->transform() : nullptr, {});
    // The world position is set after the object has its parent, so the loader's own placement
    // doesn't shift it.
    object->transform().setPosition(player().transform().position() + d * tiles * tile());
    return *object;
  }

  // Back on a spot it stands on, free to dash along d, clinging to nothing.
  static void StandAt(engine::Vec2 at, engine::Vec2 d) {
    player().transform().setPosition(at);
    // Only a dash downwards needs the climber upside down; for the other three directions it
    // stands upright.
    player().UpdateScaleRotation(1, d.y < 0 ? 180 : 0);
    // A wall remembered from the previous round would otherwise still count as the one it clings
    // to.
    player().onTimerWall = nullptr;
  }

  static double Now() { return engine::Service<engine::Time>().time(); }
};

TEST_F(ContactsTest, SpikesKillWithTheEffectOneTileBeforeThem) {
  // One tile more than the distance to the spikes, so nothing of the maze can end the dash first.
  const auto d = Open(4);
  ASSERT_TRUE(d);
  engine::GameObject& spikes = Put(&game::BuildSpikesTemplate, *d, 3);
  ASSERT_TRUE(player().JumpWithDirection(*d));
  ASSERT_TRUE(simulation_.RunUntil(test::RunPlayer::dead, 2));
  EXPECT_FALSE(driver().touchesEnabled);
  EXPECT_FALSE(game::GameStateController::instance->touchesEnabled());
  // The spikes are three tiles away, so the effect belongs two tiles from the start, where the
  // climber was last clear of them.
  const engine::Vec2 expected = spikes.transform().position() - *d * tile();
  bool found = false;
  // The effect is looked for among the siblings of the spikes; an inactive one doesn't count.
  for (engine::Transform* child : spikes.transform().parent()->children()) {
    if (child->gameObject().name() == "death effect" && child->gameObject().activeSelf()) {
      found = true;
      EXPECT_NEAR((child->position() - expected).magnitude(), 0, 1e-4);
    }
  }
  EXPECT_TRUE(found) << "the death effect";
}

// A death says at the debug level what killed the climber, with the killer's tag and name and where both
// stood.
TEST_F(ContactsTest, ADeathTellsTheLogWhatKilledTheClimberAndWhere) {
  const auto d = Open(4);
  ASSERT_TRUE(d);
  engine::GameObject& spikes = Put(&game::BuildSpikesTemplate, *d, 3);
  const engine::Vec2 spikesAt = spikes.transform().position();
  // Capturing begins before the dash, so the line is caught in whichever frame the death falls.
  const test::LogCapture log;
  ASSERT_TRUE(player().JumpWithDirection(*d));
  ASSERT_TRUE(simulation_.RunUntil(test::RunPlayer::dead, 2));
  // Read after the death, as the log line must give the place where the climber ended, to three
  // decimals.
  const engine::Vec2 climberAt = player().transform().position();
  EXPECT_NEAR((climberAt - spikesAt).magnitude(), tile(), 0.5f * tile()) << "killed a tile before the spikes";
  char expected[200];
  std::snprintf(expected, sizeof expected,
                "Death by spikes \"spikes\" at (%.3f, %.3f), the climber at (%.3f, %.3f)", spikesAt.x,
                spikesAt.y, climberAt.x, climberAt.y);
  // Matches the whole list, so a second debug line would fail the test as well.
  EXPECT_THAT(log.lines(engine::LogLevel::Debug), testing::ElementsAre(expected));
}

TEST_F(ContactsTest, ALavaDeathNamesTheLava) {
  const test::LogCapture log;
  const engine::Transform& lava = *player().lavaTransform;
  // One tile under the surface, so the lava touches the climber at once and no dash is needed.
  PlaceClimber(lava.localPosition().y - tile());
  ASSERT_TRUE(simulation_.RunUntil(test::RunPlayer::dead, 1));
  // Only the beginning is compared, because the lava moves and its coordinates differ from frame
  // to frame. The word "untagged" stands where the killer's tag would be.
  EXPECT_THAT(log.lines(engine::LogLevel::Debug),
              testing::ElementsAre(testing::StartsWith("Death by untagged \"lava\" at (")));
}

TEST_F(ContactsTest, AShieldBouncesTheClimberOffSpikesBackToItsLastLanding) {
  const auto d = Open(4);
  ASSERT_TRUE(d);
  Put(&game::BuildSpikesTemplate, *d, 3);
  data().setPwShieldsCount(1);
  // The double tap spends the one shield just put into the data; without it the dash would end in
  // death.
  driver().ProcessDblTap();
  ASSERT_TRUE(player().shieldActive());
  const engine::Vec2 landing = player().transform().position();
  ASSERT_TRUE(player().JumpWithDirection(*d));
  // The shield goes out at the moment of contact, so the next checks see the climber on its way
  // back, while the checkpoint shows and the lava retreats.
  ASSERT_TRUE(simulation_.RunUntil([] { return !player().shieldActive(); }, 2));
  EXPECT_TRUE(driver().prevPlayerPosition()->activeSelf()) << "the checkpoint shows where it leads";
  EXPECT_TRUE(driver().lavaRetreating());
  ASSERT_TRUE(simulation_.RunUntil([] { return player().Stopped(); }, 2));
  EXPECT_FALSE(test::RunPlayer::dead());
  EXPECT_NEAR((player().transform().position() - landing).magnitude(), 0, 1e-4);
  // The marker is visible only during the bounce and must be gone once the climber stands again.
  EXPECT_FALSE(driver().prevPlayerPosition()->activeSelf());
}

TEST_F(ContactsTest, IceBreaksInPassingAndTheDashGoesOn) {
  const auto d = Open(4);
  ASSERT_TRUE(d);
  engine::GameObject& ice = Put(&game::BuildIceTemplate, *d, 2);
  ASSERT_TRUE(player().JumpWithDirection(*d));
  simulation_.Run(0.12);
  EXPECT_TRUE(game::WorldObjects::Removed(ice));
  // Either the dash is still going or it has ended more than 1.5 tiles from the ice. A climber
  // stopped by the ice would stand just one tile before it and fail both.
  EXPECT_TRUE(player().Moving() ||
              (player().transform().position() - ice.transform().position()).magnitude() > tile() * 1.5f);
}

TEST_F(ContactsTest, ABumpIntoASolidTimerWallNeitherReArmsItNorSoundsItAgain) {
  const auto d = Open(6);
  ASSERT_TRUE(d);
  auto& timer = *Put(&game::BuildTimerWallTemplate, *d, 4).GetComponent<game::TimerWallController>();
  Put(&game::BuildWallTemplate<0>, -*d, 2);  // the way back ends here, close by
  const engine::Vec2 start = player().transform().position();
  // The wall is armed at a different point between physics steps each time, so the result can't
  // depend on one lucky alignment.
  for (int phase = 0; phase < test::kFramePhases; ++phase) {
    SCOPED_TRACE(testing::Message() << "frame phase " << phase);
    StandAt(start, *d);
    // The last round may have left the wall shut, so this waits until it is open again.
    ASSERT_TRUE(simulation_.RunUntil([&] { return !timer.Activated(); }, 3));
    test::StepToFramePhase(simulation_, phase);
    timer.ActivateWall();
    // Taken right after arming, since this moment and not the later bump is what the closing check
    // counts from.
    const double armedAt = Now();
    simulation_.Run(1.1);  // its sound is over, and 0.9 s of its time are left
    ASSERT_TRUE(player().JumpWithDirection(*d));
    ASSERT_TRUE(simulation_.RunUntil([] { return player().Stopped(); }, 1));
    ASSERT_EQ(player().onTimerWall.get(), &timer.gameObject()) << "it stopped in front of the wall";
    simulation_.Run(0.1);  // the climber's contact with the wall ends with the landing
    EXPECT_THAT(test::PlayingEffects(), testing::Not(testing::Contains(timer.openAudio)));
    ASSERT_TRUE(player().JumpWithDirection(-*d));
    ASSERT_TRUE(simulation_.RunUntil([&] { return !timer.Activated(); }, 3));
    // The bump comes at least 1.1 s after the arming, so a wall armed again by it would open that
    // much too late, far outside the tolerance.
    EXPECT_NEAR(Now() - armedAt, timer.activeTime, 0.05)
        << "it opens when its time is up, counted from when it shut";
  }
}

// One dash: what ends it, how far it goes and how long its trail must be at the landing.
struct TrailCase {
  const char* what;
  bool timerWall;  // a solid timer wall stops the dash (a contact) rather than a wall (the dash's own ray)
  int tiles;       // the dash's length
  float length;    // the trail's as the climber lands

  // Found by the test framework through the argument's type, so a failing case is reported by its
  // description and not as raw bytes.
  friend void PrintTo(const TrailCase& c, std::ostream* os) { *os << c.what; }
};

class TrailTest : public ContactsTest, public testing::WithParamInterface<TrailCase> {};

TEST_P(TrailTest, AfterALandingTheTrailIsAsLongAsTheDashThenShrinksAway) {
  const TrailCase& c = GetParam();
  // For a dash of three tiles the stop is put at four and five are asked for, so the maze can't
  // end the dash before the stop does.
  const auto d = Open(static_cast<float>(c.tiles + 2));
  ASSERT_TRUE(d);
  engine::GameObject& stop = Put(c.timerWall ? &game::BuildTimerWallTemplate : &game::BuildWallTemplate<0>,
                                 *d, static_cast<float>(c.tiles + 1));
  const engine::Vec2 start = player().transform().position();
  game::PlayerTrailController* trail = nullptr;
  std::optional<float> landed;
  engine::Vec2 leftAt;
  // The trail begins to shrink once the climber has landed, so its length is taken inside the
  // checkpoint event. Read after the frame, it could already be shorter.
  game::GameController::DoCheckpointChanged.Subscribe(
      engine::Callback<engine::Transform&>([&](engine::Transform&) {
        // Landings outside a measured dash find no trail here and are ignored.
        if (!trail) return;
        landed = trail->length();
        leftAt = trail->transform().position();
      }));
  for (int phase = 0; phase < test::kFramePhases; ++phase) {
    SCOPED_TRACE(testing::Message() << c.what << ", frame phase " << phase);
    StandAt(start, *d);
    // A timer wall opens by itself, so it has to be shut anew for each phase or the dash would go
    // through it.
    if (c.timerWall) stop.GetComponent<game::TimerWallController>()->ActivateWall();
    test::StepToFramePhase(simulation_, phase);
    // Cleared so that a value from the phase before can't pass for this landing.
    landed.reset();
    ASSERT_TRUE(player().JumpWithDirection(*d));
    trail = player().trail();
    ASSERT_NE(trail, nullptr);
    ASSERT_TRUE(simulation_.RunUntil([] { return player().Stopped(); }, 1));
    ASSERT_TRUE(landed);
    EXPECT_NEAR(*landed, c.length, 1e-4);
    EXPECT_NEAR((leftAt - player().transform().position()).magnitude(), 0, 1e-4)
        << "left where the dash ended";
    EXPECT_NEAR((player().transform().position() - start).magnitude(), static_cast<float>(c.tiles) * tile(),
                1e-4);

    // Left behind, it loses 5 units a second, every physics step, until it is gone.
    const engine::Time& time = engine::Service<engine::Time>();
    const double landedAt = time.fixedTime();
    double before = landedAt;
    float length = trail->length();
    // The longest trail, 0.5 units at 5 a second, is gone after 0.1 s; the limit of one second
    // only keeps a trail that never ends from hanging the test.
    while (!trail->removed() && time.fixedTime() - landedAt < 1) {
      simulation_.Step();
      // The last step may have less than a full step's length left to take away, so the loss is
      // not compared once the trail is gone.
      if (trail->removed()) break;
      // Measured against the physics time that has passed and not the frame time, since a frame
      // may hold no physics step or several.
      EXPECT_NEAR(length - trail->length(), trail->wrapSpeed * (time.fixedTime() - before), 1e-4);
      before = time.fixedTime();
      length = trail->length();
    }
    EXPECT_TRUE(trail->removed());
    // Removal can only fall on a physics step, hence a tolerance of one such step.
    EXPECT_NEAR(time.fixedTime() - landedAt, *landed / trail->wrapSpeed, time.fixedDeltaTime() + 1e-6);
    trail = nullptr;
  }
}

// A tile is 0.12 units, so four tiles give 0.48; five would give 0.6 and are cut to the cap of
// 0.5.
INSTANTIATE_TEST_SUITE_P(Dashes, TrailTest,
                         testing::Values(TrailCase{"a tile against a wall", false, 1, 0.12f},
                                         TrailCase{"two tiles against a wall", false, 2, 0.24f},
                                         TrailCase{"three tiles against a wall", false, 3, 0.36f},
                                         TrailCase{"four tiles against a wall", false, 4, 0.48f},
                                         TrailCase{"five tiles against a wall: the cap", false, 5, 0.5f},
                                         TrailCase{"eight tiles against a wall", false, 8, 0.5f},
                                         TrailCase{"three tiles against a timer wall", true, 3, 0.36f},
                                         TrailCase{"four tiles against a timer wall", true, 4, 0.48f},
                                         TrailCase{"five tiles against a timer wall", true, 5, 0.5f}));

TEST_F(ContactsTest, AfterTheExitNoHazardKills) {
  // The exit comes first, so the spikes below appear on a climber that has already finished.
  player().ReachTheExit(driver().gameObject());
  Put(&game::BuildSpikesTemplate, {0, 1}, 0);  // right on the climber
  simulation_.Run(0.5);
  EXPECT_TRUE(test::RunPlayer::finished());
  EXPECT_FALSE(test::RunPlayer::dead()) << "the hidden skin takes no contacts";
}

}  // namespace
