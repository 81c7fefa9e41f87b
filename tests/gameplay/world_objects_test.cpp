/*
 * Checks the run's colour cycles and clocks and the maze objects that follow them, mostly by
 * stepping a simulated clock and reading state back. Place takes an object from the pool, hangs it
 * under the level loader and resets it; a test then changes fields of `run`, steps `sim` and
 * compares. Tints are refreshed every 0.1 s, so an object's colour is usually sought among the
 * latest ones from RecentColours. PickupColourTest::Cases feeds both the tint checks and
 * PickupPictureTest, which looks for the same tints in a screenshot of a started run.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/graphics/camera.h"
#include "engine/physics/box_collider.h"
#include "gameplay/objects/close_brick_controller.h"
#include "gameplay/objects/coin_controller.h"
#include "gameplay/objects/dot_controller.h"
#include "gameplay/objects/exit_controller.h"
#include "gameplay/objects/ice_controller.h"
#include "gameplay/objects/m_spikes_controller.h"
#include "gameplay/objects/portal_controller.h"
#include "gameplay/objects/powerup_controller.h"
#include "gameplay/objects/spikes_controller.h"
#include "gameplay/objects/star_controller.h"
#include "gameplay/objects/timer_wall_controller.h"
#include "gameplay/objects/tramplin_controller.h"
#include "gameplay/objects/wall_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/gameplay/maze_fixture.h"
#include "tests/gameplay/run_fixture.h"
#include "tests/support/screenshot.h"

namespace game {
namespace {

using engine::Color;

// Allows 0.02 per channel, about 5 steps of 255, because a frame rarely lands exactly on a cycle's
// peak. Alpha is not compared.
void ExpectNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 0.02f);
  EXPECT_NEAR(actual.g, expected.g, 0.02f);
  EXPECT_NEAR(actual.b, expected.b, 0.02f);
}

class WorldObjectTest : public MazeFixture {
 protected:
  // The template must carry a component that GetComponent finds as C, since the result is
  // dereferenced unchecked. C may be a base class: the pickup tests ask for DotController whatever
  // the template.
  template <class C>
  C& Place(engine::TemplateBuilder build, engine::Vec2 position = {}, LevelLoader::Neighbours flags = {}) {
    engine::GameObject& object = pool().GetGameObjectFromPool(engine::Template(build));
    object.transform().SetParent(&loader->transform(), false);
    object.transform().setLocalPosition(position);
    // The flags go in before Reset, so that whatever Reset derives from the neighbours is already
    // right. A template without a WallController ignores them.
    if (auto* wall = object.GetComponent<WallController>()) wall->neighbours = flags;
    C& component = *object.GetComponent<C>();
    component.Reset();
    return component;
  }

  // Steps so long and answers the colours that `read` had in the last 0.1 s, the refresh period of tints.
  std::vector<Color> RecentColours(double seconds, Color (RunContext::*read)() const) {
    std::vector<Color> seen;
    // The cast drops a partial frame, so the time stepped may fall short of `seconds` by less than
    // one frame.
    const int frames = static_cast<int>(seconds / test::Simulation::kFrameSeconds);
    for (int i = 0; i < frames; ++i) {
      seen.push_back(((*run).*read)());
      sim.Step();
    }
    // One more reading after the last step, so the colour of the present moment is among the
    // answers.
    seen.push_back(((*run).*read)());
    // Two readings more than fit in 0.1 s cover the rounding down and the closing reading. Were a
    // frame 0.02 s long, this would keep 5 + 2 = 7 of them. The min below keeps the range inside
    // `seen` when the run was shorter than that.
    const std::size_t recent = static_cast<std::size_t>(0.1 / test::Simulation::kFrameSeconds) + 2;
    return {seen.end() - static_cast<std::ptrdiff_t>(std::min(recent, seen.size())), seen.end()};
  }

  // Writes the remaining time straight into the run's table, so no pickup is involved and
  // onActivatePowerup is not called. Zero ends the powerup.
  void SetPowerup(Powerup powerup, float seconds) {
    run->powerupTime[static_cast<std::size_t>(powerup)] = seconds;
  }
};

// ---- The run's colours and clocks ----

struct CycleCase {
  const char* what;
  Color (RunContext::*colour)() const;
  double seconds;
  int expected;  // 0 the main colour, 1 the sub colour, 2 yellow, 3 green
};

class ColorCycleTest : public WorldObjectTest, public testing::WithParamInterface<CycleCase> {};

TEST_P(ColorCycleTest, EachCyclePulsesBetweenTheMainColourAndItsOwn) {
  const CycleCase& c = GetParam();
  sim.Run(c.seconds);
  // The order must match the numbering of CycleCase::expected, which is used as the index.
  const std::array<Color, 4> colours{run->activeColorPair[0], run->activeColorPair[1], run->yellowColor,
                                     run->greenColor};
  ExpectNear(((*run).*c.colour)(), colours[static_cast<std::size_t>(c.expected)]);
}

INSTANTIATE_TEST_SUITE_P(Cycles, ColorCycleTest,
                         testing::Values(CycleCase{"dot at rest", &RunContext::dotColor, 0.2, 0},
                                         CycleCase{"dot at its peak", &RunContext::dotColor, 0.4, 2},
                                         CycleCase{"dot back", &RunContext::dotColor, 0.6, 0},
                                         CycleCase{"wall at its peak", &RunContext::wallColor, 1.0, 1},
                                         CycleCase{"wall back", &RunContext::wallColor, 1.5, 0},
                                         CycleCase{"enemy before its peak", &RunContext::mSpikesColor, 0.4,
                                                   0},
                                         CycleCase{"enemy at its peak", &RunContext::mSpikesColor, 0.6, 3},
                                         CycleCase{"lava at its peak", &RunContext::lavaColor, 0.4, 3}));

TEST_F(WorldObjectTest, PausedColoursAndTheCoinFrameStandStill) {
  // 0.3 s lies between the dot's rest at 0.2 s and its peak at 0.4 s, so the pause catches the
  // colour on its way.
  sim.Run(0.3);
  run->gamePaused = true;
  const Color dot = run->dotColor();
  const int frame = run->coinSpriteIndex();
  sim.Run(0.5);
  EXPECT_EQ(run->dotColor(), dot);
  EXPECT_EQ(run->coinSpriteIndex(), frame);
  run->gamePaused = false;
  sim.Run(1.0);
  // At 0.1 s a frame, one second adds 10, give or take one for where the ticks fall. The index
  // runs on past the coin's six frames, so whoever picks a picture by it has to wrap it.
  EXPECT_NEAR(run->coinSpriteIndex() - frame, 10, 1);
}

// The two switches are the input; the three numbers are the events expected within 4.3 s of play.
struct ClockCase {
  bool lava;
  bool freeze;
  int cannons;
  int fishes;
  int rotors;
};

class ClockTest : public WorldObjectTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, VolleysNeedTheLavaAndNoFreezeWhileRotorsAlwaysTurn) {
  const ClockCase& c = GetParam();
  run->lavaActive = c.lava;
  // 100 s outlasts the 4.3 s played here, so the freeze cannot run out midway.
  SetPowerup(Powerup::Freeze, c.freeze ? 100 : 0);
  int cannons = 0, fishes = 0, rotors = 0;
  RunContext::DoCannonsShot.Subscribe([&] { ++cannons; });
  RunContext::DoFishesShot.Subscribe([&] { ++fishes; });
  RunContext::DoRotorRotation.Subscribe([&] { ++rotors; });
  sim.Run(1.5);
  EXPECT_EQ(rotors, 0);  // the first quarter turn comes at 1.55 s
  sim.Run(2.8);          // 4.3 s in all
  EXPECT_EQ(cannons, c.cannons);
  EXPECT_EQ(fishes, c.fishes);
  EXPECT_EQ(rotors, c.rotors);
}

// With lava and no freeze, 4.3 s bring three cannon volleys and two fish volleys. Taking away the
// lava or adding the freeze brings both to zero, while the rotors still make their two turns.
INSTANTIATE_TEST_SUITE_P(Switches, ClockTest,
                         testing::Values(ClockCase{true, false, 3, 2, 2}, ClockCase{false, false, 0, 0, 2},
                                         ClockCase{true, true, 0, 0, 2}));

// ---- Walls ----

struct PieceCase {
  // Nine flags, bottom row first and each row from left to right, the tile itself at index 4. So 1
  // is below, 3 left, 5 right and 7 above; the corners are 0, 2, 6 and 8.
  LevelLoader::Neighbours mask;
  WallController::Quarter quarter;
  WallController::Piece piece;
};

// PieceFor is called on the class with only a quarter and a mask, so no maze or simulation is set
// up here.
class WallPieceTest : public testing::TestWithParam<PieceCase> {};

TEST_P(WallPieceTest, TheNeighboursPickEachQuartersPicture) {
  EXPECT_EQ(WallController::PieceFor(GetParam().quarter, GetParam().mask), GetParam().piece);
}

using W = WallController;
// A quarter looks at the two sides it touches and the corner between them. For kUL these are 3, 7
// and 6: none set gives an outer corner, 3 and 7 without 6 an inner corner, all three a fill. With
// only the sideways neighbour it is a horizontal edge, with only the vertical one a vertical edge.
INSTANTIATE_TEST_SUITE_P(Masks, WallPieceTest,
                         testing::Values(PieceCase{{}, W::kUL, W::kOuterCorner},
                                         PieceCase{{}, W::kDR, W::kOuterCorner},
                                         PieceCase{{0, 0, 0, 1, 0, 0, 0, 1, 0}, W::kUL, W::kInnerCorner},
                                         PieceCase{{0, 0, 0, 1, 0, 0, 1, 1, 0}, W::kUL, W::kFill},
                                         PieceCase{{0, 0, 0, 1, 0, 1, 0, 0, 0}, W::kUR, W::kHorizontalEdge},
                                         PieceCase{{0, 1, 0, 0, 0, 0, 0, 1, 0}, W::kDL, W::kVerticalEdge},
                                         PieceCase{{1, 1, 1, 1, 0, 1, 0, 0, 0}, W::kDR, W::kFill},
                                         PieceCase{{1, 1, 1, 1, 0, 1, 0, 0, 0}, W::kUR, W::kHorizontalEdge}));

TEST_F(WorldObjectTest, WallsFollowTheWallColourAndShowTheLavaColourForASnake) {
  auto& wall = Place<WallController>(&BuildWallTemplate<1>);
  auto recent = RecentColours(0.9, &RunContext::wallColor);
  // The wall took its tint at its last refresh, so it matches one of the recent colours and not
  // necessarily the current one.
  EXPECT_THAT(recent, testing::Contains(wall.srtl->color()));
  EXPECT_EQ(wall.srdr->color(), wall.srtl->color());
  // From here on the tint must come from lavaColor; 0.3 s leaves time for several refreshes.
  wall.snakeExit = true;
  recent = RecentColours(0.3, &RunContext::lavaColor);
  EXPECT_THAT(recent, testing::Contains(wall.srtl->color()));
}

TEST_F(WorldObjectTest, SpikesKeepTheGreenOfTheMomentTheyArePlaced) {
  run->greenColor = Color::Hex(0x00ff00);
  auto& spikes = Place<SpikesController>(&BuildSpikesTemplate);
  // Changed only after placing. The 0.5 s that follow span several refresh periods, so spikes that
  // still followed the run would show the darker green.
  run->greenColor = Color::Hex(0x008000);
  sim.Run(0.5);
  EXPECT_EQ(spikes.GetComponent<engine::SpriteRenderer>()->color(), Color::Hex(0x00ff00));
}

TEST_F(WorldObjectTest, ASpikeTrapShowsTriggersOnlyOnItsOpenSidesAndFreezes) {
  // Walls above and below.
  auto& trap = Place<MSpikesController>(&BuildMSpikesTemplate, {}, {0, 1, 0, 0, 0, 0, 0, 1, 0});
  std::array<bool, 4> active{};
  for (std::size_t side = 0; side < 4; ++side) active[side] = trap.spikeTriggers[side]->activeSelf();
  // Sides 0 and 3 are the vertical ones, closed by the walls at flags 1 and 7; sides 1 and 2 are
  // left and right and stay open.
  EXPECT_EQ(active, (std::array<bool, 4>{false, true, true, false}));
  EXPECT_EQ(trap.spikeTriggers[1]->tag(), "mSpikes");

  SetPowerup(Powerup::Freeze, 5);
  // Just over one refresh period, enough for the trap to take the freeze colour.
  sim.Run(0.12);
  ExpectNear(trap.GetComponent<engine::SpriteRenderer>()->color(), run->freezeColor);
  SetPowerup(Powerup::Freeze, 0);
  const auto recent = RecentColours(0.3, &RunContext::mSpikesColor);
  EXPECT_THAT(recent, testing::Contains(trap.GetComponent<engine::SpriteRenderer>()->color()));
}

TEST_F(WorldObjectTest, ATimerWallTurnsSolidAndStaysSoWhileThePlayerClingsToIt) {
  auto& wall = Place<TimerWallController>(&BuildTimerWallTemplate);
  EXPECT_EQ(wall.gameObject().layer(), 12);
  EXPECT_FALSE(wall.Activated());
  wall.ActivateWall();
  sim.Run(1.9);
  EXPECT_TRUE(wall.Activated());
  // Naming this wall as the one the player holds keeps it solid through another second, 2.9 s
  // after its activation. Once the pointer is cleared it opens within two frames and shows the dot
  // colour again.
  run->playerOnTimerWall = wall.gameObject();
  sim.Run(1.0);
  EXPECT_TRUE(wall.Activated());
  run->playerOnTimerWall = nullptr;
  sim.Step(2);
  EXPECT_FALSE(wall.Activated());
  const auto recent = RecentColours(0.3, &RunContext::dotColor);
  EXPECT_THAT(recent, testing::Contains(wall.sr->color()));
}

// ---- Pickups ----

struct TurnCase {
  engine::Vec2 direction;
  // 1 is a quarter turn clockwise, (x, y) to (y, -x), so {1, 1} becomes {1, -1}; -1 turns the
  // other way, (x, y) to (-y, x), giving {-1, 1}.
  int turn;
  engine::Vec2 after;
};

class TramplinTurnTest : public WorldObjectTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(TramplinTurnTest, ARotorTurnsASpringboardsDirection) {
  auto& tramplin = Place<TramplinController>(&BuildTramplinTemplate);
  tramplin.direction = GetParam().direction;
  tramplin.OnRotated(GetParam().turn);
  EXPECT_THAT(tramplin.direction, test::IsNear(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(Turns, TramplinTurnTest,
                         testing::Values(TurnCase{{1, 1}, 1, {1, -1}}, TurnCase{{1, 1}, -1, {-1, 1}},
                                         TurnCase{{-1, -1}, 1, {-1, 1}}, TurnCase{{1, -1}, -1, {1, 1}}));

TEST_F(WorldObjectTest, ASpringboardBouncesWithItsColliderOffForAMoment) {
  auto& tramplin = Place<TramplinController>(&BuildTramplinTemplate);
  tramplin.ActivateTramplin();
  EXPECT_FALSE(tramplin.bCollider->enabled());
  sim.Run(0.12);
  // The collider returns before the bounce is over: at 0.12 s it is on while `activated` still
  // holds, and by 0.32 s the board is back at rest on frame 0.
  EXPECT_TRUE(tramplin.bCollider->enabled());
  EXPECT_TRUE(tramplin.activated);
  sim.Run(0.2);
  EXPECT_FALSE(tramplin.activated);
  EXPECT_EQ(tramplin.frameIndex, 0);
}

TEST_F(WorldObjectTest, UnderTheMagnetNearPickupsFlyToThePlayerAndKeepFlying) {
  auto& near = Place<DotController>(&BuildDotTemplate, {0.25f, 0});
  auto& far = Place<DotController>(&BuildDotTemplate, {0.35f, 0});
  SetPowerup(Powerup::Magnet, 1);
  // One short step under the magnet is enough to catch the near dot. The magnet then ends, so the
  // rest of its way to x = 0 shows that a caught pickup no longer needs it. The dot at 0.35 was
  // out of reach and must not have moved at all.
  sim.Step(1, 0.02);
  SetPowerup(Powerup::Magnet, 0);
  sim.Run(0.3);
  EXPECT_LT(near.transform().position().x, 0.01f);
  EXPECT_FLOAT_EQ(far.transform().position().x, 0.35f);
}

TEST_F(WorldObjectTest, RewardsCountTheRunsMultipliers) {
  run->coinMultiplier = 2;
  run->scoreMultiplier = 3;
  // The coin balance is compared with its starting value, while the score is expected to start at
  // 0.
  const int coins = dm().coinsCount();
  Place<CoinController>(&BuildCoinTemplate).AplyRewardAndRemove();
  EXPECT_EQ(dm().coinsCount(), coins + 2);
  EXPECT_EQ(dm().currentScore(), 3);

  // Taken from the pool by hand because addCoinsValue has to be set before Reset, and Place would
  // already have called Reset.
  engine::GameObject& object = pool().GetGameObjectFromPool(engine::Template(&BuildIceTemplate));
  object.transform().SetParent(&loader->transform(), false);
  auto& ice = *object.GetComponent<IceController>();
  ice.addCoinsValue = 1;
  ice.Reset();
  ice.AplyRewardAndRemove();
  EXPECT_EQ(dm().coinsCount(), coins + 4);
  // The first 3 is the coin's from above. The ice adds 4: a multiplied 3 and 1 more that the
  // multiplier leaves alone. Its one coin counts double, hence coins + 4.
  EXPECT_EQ(dm().currentScore(), 3 + 3 + 1);
  EXPECT_TRUE(ice.removed());
}

TEST_F(WorldObjectTest, AClosingBrickLeftBecomesAWallButACulledOneLeavesNothing) {
  for (const bool left : {true, false}) {
    SCOPED_TRACE(left);
    auto& brick = Place<CloseBrickController>(&BuildCloseBrickTemplate, {0.36f, 0.48f});
    brick.wallIndex = 3;
    // With true the brick puts a wall at its own local position, named after wallIndex; with false
    // it only disappears.
    brick.RemoveWithEffect(left);
    const auto walls = PlacedOf<WallController>();
    ASSERT_EQ(walls.size(), left ? 1u : 0u);
    if (left) {
      EXPECT_EQ(walls[0]->gameObject().name(), "wall_3");
      EXPECT_THAT(walls[0]->transform().localPosition(), test::IsNear({0.36f, 0.48f}));
      EXPECT_FALSE(walls[0]->removed());
    }
    // Clears the first round's wall, which would otherwise be counted in the second round, where
    // none is expected.
    pool().ReturnAllObjects();
  }
}

TEST_F(WorldObjectTest, APowerupPickupFreesTheRunsSlotHoweverItGoes) {
  int freed = 0;
  std::vector<Powerup> started;
  run->onResetPowerupTimer = [&] { ++freed; };
  run->onActivatePowerup = [&](Powerup powerup, bool, float) { started.push_back(powerup); };
  Place<PowerupController>(&BuildFreezeTemplate).AplyRewardAndRemove();
  EXPECT_THAT(started, testing::ElementsAre(Powerup::Freeze));
  EXPECT_EQ(freed, 1);
  Place<PowerupController>(&BuildMagnetTemplate);
  // This pickup was never collected, yet returning it to the pool must free the slot too. The
  // count of exactly 2 also shows that the collected one does not free it twice.
  pool().ReturnAllObjects();
  EXPECT_EQ(freed, 2);
}

// ---- The pickups' colour ----

struct PickupCase {
  // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
  // or underscores.
  const char* name;
  engine::TemplateBuilder build;
};

// Every texel of the picture's texture, all of its frames, is white, grey or black.
void ExpectGrey(const engine::Sprite& sprite) {
  const engine::Picture* picture = sprite.texture;
  ASSERT_NE(picture, nullptr);
  for (std::size_t i = 0; i + 3 < picture->rgba.size(); i += 4) {
    const std::uint8_t* texel = &picture->rgba[i];
    // A fully transparent texel never shows, so its colour does not matter.
    if (texel[3] == 0) continue;
    // Stops at the first coloured texel instead of reporting each one; it leaves only this helper,
    // and the calling test goes on.
    ASSERT_TRUE(texel[0] == texel[1] && texel[1] == texel[2])
        << "texel " << i / 4 << " of " << sprite.name << ": " << int{texel[0]} << "," << int{texel[1]} << ","
        << int{texel[2]};
  }
}

class PickupColourTest : public WorldObjectTest, public testing::WithParamInterface<PickupCase> {
 public:
  // Static and public because the suite's instantiation and PickupPictureTest, which is not
  // derived from this class, both read it.
  static std::vector<PickupCase> Cases() {
    return {{"dot", &BuildDotTemplate},
            {"coin", &BuildCoinTemplate},
            {"star", &BuildStarTemplate},
            {"exit", &BuildExitTemplate},
            {"zoneExit", &BuildZoneExitTemplate},
            {"tramplin", &BuildTramplinTemplate},
            {"ice", &BuildIceTemplate},
            {"closeBrick", &BuildCloseBrickTemplate},
            {"portal", &BuildPortalTemplate},
            {"coinAddict", &BuildCoinAddictTemplate},
            {"freeze", &BuildFreezeTemplate},
            {"magnet", &BuildMagnetTemplate},
            {"scoreBooster", &BuildScoreBoostTemplate}};
  }
};

// Every pickup and touch tile takes the run's animated dot colour within the 0.1 s of its refresh; its
// pictures are grey, every frame of them, so that the tint shows as it is.
TEST_P(PickupColourTest, TakesTheRunsDotColourOnAGreyPicture) {
  auto& pickup = Place<DotController>(GetParam().build);
  ASSERT_NE(pickup.sr.get(), nullptr);
  // Exact equality holds here because no frame has passed since Reset.
  EXPECT_EQ(pickup.sr->color(), run->dotColor()) << "from its reset on";
  std::vector<Color> shown;
  for (int i = 0; i < 3; ++i) {
    const std::vector<Color> recent = RecentColours(0.15, &RunContext::dotColor);
    EXPECT_THAT(recent, testing::Contains(pickup.sr->color())) << i;
    shown.push_back(pickup.sr->color());
  }
  EXPECT_NE(shown.front(), shown.back()) << "it follows the colour as it changes";

  ExpectGrey(pickup.sr->sprite());
}

// The ice's shards break in the block's colour of the moment.
TEST_F(WorldObjectTest, IceBreaksInItsOwnColour) {
  auto& ice = Place<IceController>(&BuildIceTemplate);
  sim.Run(0.35);
  // Copied before the block is removed, to compare with the shards afterwards.
  const Color colour = ice.sr->color();
  ice.RemoveWithEffect(true);
  engine::SpriteRenderer* shards = nullptr;
  for (engine::Transform* child : loader->transform().children()) {
    // Only active children count, so effects that are switched off are passed over.
    if (child->gameObject().name() == "eIceDestroy" && child->gameObject().activeSelf())
      shards = child->gameObject().GetComponent<engine::SpriteRenderer>();
  }
  ASSERT_NE(shards, nullptr);
  EXPECT_EQ(shards->color(), colour);
  ExpectGrey(shards->sprite());
}

INSTANTIATE_TEST_SUITE_P(Family, PickupColourTest, testing::ValuesIn(PickupColourTest::Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The family laid out in two rows above the standing climber of a run, seen through the game's camera: the
// lightest texels of each show exactly the colour its renderer has taken.
class PickupPictureTest : public test::RunFixture {};

TEST_F(PickupPictureTest, EachPickupShowsItsTintOnScreen) {
  Start();
  simulation_.Run(0.3);
  const float t = tile();
  // Seven columns two tiles apart span 12 tiles, so starting 6 to the left centres the rows on the
  // player.
  const engine::Vec2 origin = player().transform().position() + engine::Vec2{-6 * t, 2 * t};
  const std::vector<PickupCase> cases = PickupColourTest::Cases();
  std::vector<engine::GameObject*> placed;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    engine::GameObject* pickup =
        WorldObjects::Take(engine::Template(cases[i].build), &driver().levelLoader()->transform(), {});
    ASSERT_NE(pickup, nullptr);
    // Whole-number arithmetic before the cast: pickup 9 gets column 9 % 7 * 2 = 4 and row 9 / 7 *
    // 2 = 2, in tiles from the origin.
    const auto column = static_cast<float>(i % 7 * 2), row = static_cast<float>(i / 7 * 2);
    pickup->transform().setPosition(origin + engine::Vec2{column * t, row * t});
    placed.push_back(pickup);
  }
  simulation_.Run(0.35);
  // No step may come between this picture and the reading of the renderers' colours below, or the
  // tints could move on from what was drawn.
  const test::Screenshot picture = simulation_.Screenshot();
  // Saved for viewing only when the variable names a folder; the checks below use the picture in
  // memory.
  if (const char* folder = std::getenv("CINDER_SCREENSHOTS")) {
    picture.Save(std::filesystem::path(folder) / "pickups.png");
  }
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const auto* renderer = placed[i]->GetComponent<engine::SpriteRenderer>();
    const Color tint = renderer->color();
    const auto channel = [](float c) { return static_cast<int>(std::lround(c * 255)); };
    const engine::Vec2 centre = placed[i]->transform().position();
    const engine::Vec2 low = camera->WorldToScreenPoint(centre - engine::Vec2{t, t} / 2);
    const engine::Vec2 high = camera->WorldToScreenPoint(centre + engine::Vec2{t, t} / 2);
    bool found = false;
    // The min and max make the scan work whichever way screen y runs against world y. One pixel is
    // left out along each edge of the tile, and the search ends at the first match.
    for (float y = std::min(low.y, high.y) + 1; y < std::max(low.y, high.y) - 1 && !found; ++y) {
      for (float x = low.x + 1; x < high.x - 1 && !found; ++x) {
        const unsigned rgb = picture.At({x, y});
        // The pixel is packed as 0xRRGGBB: 0x2040ff splits into 32, 64 and 255. A difference of 2
        // per channel is allowed for rounding.
        found = std::abs(static_cast<int>(rgb >> 16 & 0xff) - channel(tint.r)) <= 2 &&
                std::abs(static_cast<int>(rgb >> 8 & 0xff) - channel(tint.g)) <= 2 &&
                std::abs(static_cast<int>(rgb & 0xff) - channel(tint.b)) <= 2;
      }
    }
    EXPECT_TRUE(found) << "no pixel in " << testing::PrintToString(tint) << " where it stands";
  }
}

TEST_F(WorldObjectTest, CoinsShowTheSharedFrame) {
  auto& first = Place<CoinController>(&BuildCoinTemplate);
  sim.Run(0.55);
  auto& second = Place<CoinController>(&BuildCoinTemplate, {0.12f, 0});
  sim.Run(0.25);
  // Each refreshes every 0.1 s, so it may be one frame behind the run's.
  const int now = run->coinSpriteIndex() % 6;
  // (now + 5) % 6 is the frame before `now` without going negative: 0 gives 5 and 3 gives 2.
  const auto shared = testing::AnyOf(now, (now + 5) % 6);
  EXPECT_THAT(first.frameIndex, shared);
  EXPECT_THAT(second.frameIndex, shared);
}

}  // namespace
}  // namespace game
