/*
 * Tests how a section's flat list of tile codes turns into placed objects. The rules that only
 * change tiles or compute flags are called directly on small lists. The others queue sections on a
 * builder, let the simulation work through them frame by frame, and then look up the placed
 * objects by tag or component and convert their positions back to tiles. A queued section holds
 * only a view of its tiles, so tests that call AddTiles themselves keep the list alive until the
 * queue is empty.
 */
#include <algorithm>

#include "data/levels/tile_families.h"
#include "gameplay/objects/light_ball_trigger_controller.h"
#include "gameplay/objects/platform_controller.h"
#include "gameplay/objects/portal_controller.h"
#include "gameplay/objects/powerup_controller.h"
#include "gameplay/objects/rotor_controller.h"
#include "gameplay/objects/trigger_snake.h"
#include "gameplay/objects/wall_controller.h"
#include "tests/gameplay/maze_fixture.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using T = LevelTileType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAre;

// In the tile lists below the first row is the lowest one: an index is row * width + column, and y
// grows with the row.
constexpr T _ = T::None;
constexpr T W = T::Wall;

class LevelLoaderTest : public MazeFixture {
 protected:
  // The tiles of the placed objects of one tag, sorted.
  std::vector<std::pair<int, int>> TilesOf(std::string_view tag, engine::Vec2 origin = {}) const {
    // Sorting orders the tiles by column and then by row, so expectations do not depend on the
    // order in which objects were placed. The origin is where tile (0, 0) lies, which is not zero
    // in a story stage.
    std::vector<std::pair<int, int>> tiles;
    for (const engine::GameObject* object : Placed(tag)) tiles.push_back(TileOf(*object, origin));
    std::sort(tiles.begin(), tiles.end());
    return tiles;
  }
};

TEST(LevelRulesTest, MirroringReversesRowsAndSwapsWhatPointsSideways) {
  Tiles tiles{W,
              T::TramplinDR,
              T::RotationCW,
              T::BatRight,
              T::CannonRight,  //
              T::PlatformLeft,
              T::BonusTeethRight,
              _,
              T::TramplinUL,
              T::Dot};
  // With a width of 5 the wall moves from column 0 to column 4, and the TramplinDR of column 1
  // arrives in column 3 as TramplinDL. RotationCW stays in the middle and keeps its code, since a
  // mirrored rotor does not change its turning direction here.
  LevelLoader::Mirror(tiles, 5, 2);
  EXPECT_THAT(tiles, ElementsAre(T::CannonLeft, T::BatLeft, T::RotationCW, T::TramplinDL, W,  //
                                 T::Dot, T::TramplinUR, _, T::BonusTeethLeft, T::PlatformRight));
}

TEST(LevelRulesTest, WithoutEnemiesHazardsBecomeWallsAndBatsGo) {
  Tiles tiles{T::BatUp, T::Spikes, T::CannonDown, T::MSpikes, T::Fish, T::Dot, T::TimerWall};
  LevelLoader::RemoveEnemies(tiles);
  EXPECT_THAT(tiles, ElementsAre(_, W, W, W, W, T::Dot, T::TimerWall));
}

// One tile and the flags expected around it, 1 meaning wall. The nine flags run from the row below
// through the tile's own row to the row above, left to right in each, and the tile itself at
// position 4 is always 0 in these cases.
struct FlagsCase {
  const char* what;
  int index;
  bool openEdges;
  std::array<std::uint8_t, 9> flags;
};

class NeighbourFlagsTest : public testing::TestWithParam<FlagsCase> {};

TEST_P(NeighbourFlagsTest, WallsAroundATileAndAtTheEdges) {
  // Two rows of 13: a wall row below an open row but for walls in columns 0, 5 and 12.
  Tiles tiles(26, W);
  for (int column = 1; column < 12; ++column) {
    if (column != 5) tiles[static_cast<std::size_t>(13 + column)] = _;
  }
  // The index counts through both rows, so 18 is column 5 of the upper row. Beyond the left and
  // right edges everything counts as wall. Beyond the bottom and top, open edges count as empty in
  // the middle columns, while closed edges repeat the tile's own row. At the bottom of a side
  // column the place directly below is a wall even with open edges.
  EXPECT_EQ(LevelLoader::NeighbourFlags(tiles, 13, 2, GetParam().index, GetParam().openEdges),
            GetParam().flags)
      << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NeighbourFlagsTest,
    testing::Values(FlagsCase{"arcade bottom row, middle: open below", 5, true, {0, 0, 0, 1, 0, 1, 0, 1, 0}},
                    FlagsCase{"arcade bottom row, left column", 0, true, {1, 1, 0, 1, 0, 1, 1, 1, 0}},
                    FlagsCase{"arcade bottom row, right column", 12, true, {0, 1, 1, 1, 0, 1, 0, 1, 1}},
                    FlagsCase{
                        "story bottom row: its own row stands in", 5, false, {1, 1, 1, 1, 0, 1, 0, 1, 0}},
                    FlagsCase{"arcade top row, middle", 18, true, {1, 1, 1, 0, 0, 0, 0, 0, 0}},
                    FlagsCase{"story top row", 18, false, {1, 1, 1, 0, 0, 0, 0, 1, 0}},
                    FlagsCase{"top row, right column", 25, false, {1, 1, 1, 0, 0, 1, 0, 1, 1}}));

TEST_F(LevelLoaderTest, DotsBecomeCoinsWhileTheRunAsksForThemAndCoinsStayByChance) {
  Init(-1);
  run->dotsToCoinsCount = 3;
  run->coinChance = 0;  // a coin beyond the count always becomes a dot
  // The coin in column 0 uses up one of the three, and the dots in columns 1 and 2 become coins
  // for the other two. The coin in column 3 comes too late and turns into a dot, and all seven
  // still count as the stage's dots.
  Build(Settings({T::Coin, T::Dot, T::Dot, T::Coin, T::Dot, T::Dot, T::Dot}, 7));
  EXPECT_THAT(TilesOf("coin"), ElementsAre(std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 0}));
  EXPECT_THAT(TilesOf("dot"),
              ElementsAre(std::pair{3, 0}, std::pair{4, 0}, std::pair{5, 0}, std::pair{6, 0}));
  EXPECT_EQ(run->dotsToCoinsCount, 0);
  EXPECT_EQ(dm().stageDotsAll(), 7);
}

TEST_F(LevelLoaderTest, APendingPowerupWaitsForASectionWithCoins) {
  Init(-1);
  // With a chance of 1 the coins of the second section stay coins. One of the two gives its place
  // to the pickup, which is why a single coin is left.
  run->coinChance = 1;
  run->addPowerup = Powerup::Magnet;
  Build(Settings({T::Dot, T::Dot, _}, 3));
  EXPECT_EQ(run->addPowerup, Powerup::Magnet);
  EXPECT_TRUE(Placed("powerup").empty());

  Build(Settings({T::Coin, T::Coin, T::Dot}, 3));
  EXPECT_EQ(run->addPowerup, Powerup::Undefined);
  const auto pickups = PlacedOf<PowerupController>();
  ASSERT_EQ(pickups.size(), 1u);
  EXPECT_EQ(pickups[0]->powerup, Powerup::Magnet);
  EXPECT_EQ(Placed("coin").size(), 1u);
}

TEST_F(LevelLoaderTest, ABuriedWallGetsNoObjectButCountsForItsNeighbours) {
  Init(0);
  Build(Settings({_, _, _, _, _,  //
                  _, W, W, W, _,  //
                  _, W, W, W, _,  //
                  _, W, W, W, _,  //
                  _, _, _, _, T::Enter},
                 5));
  // The Enter tile at (4, 4) lies at zero, which puts tile (0, 0) four tiles to the left of it and
  // four below.
  const engine::Vec2 origin = -0.12f * engine::Vec2{4, 4};
  auto tiles = TilesOf("wall", origin);
  EXPECT_EQ(tiles.size(), 8u);
  EXPECT_EQ(std::count(tiles.begin(), tiles.end(), std::pair{2, 2}), 0);
  // The wall left of the middle sees it as a wall on its right.
  for (WallController* wall : PlacedOf<WallController>()) {
    if (TileOf(wall->gameObject(), origin) == std::pair{1, 2}) {
      // Position 5 is the right-hand neighbour. It is 1 although the middle wall has no object, so
      // the flags must come from the tile codes and not from the placed objects.
      EXPECT_EQ(wall->neighbours, (LevelLoader::Neighbours{0, 1, 1, 0, 0, 1, 0, 1, 1}));
    }
  }
}

TEST_F(LevelLoaderTest, AStoryStageIsPlacedWithItsEnterTileAtTheOrigin) {
  Init(3);
  Build(Settings({_, _, T::Exit, _, T::Enter, _}, 3));
  const auto exits = Placed("exit");
  ASSERT_EQ(exits.size(), 1u);
  // Enter is at column 1, row 1 and Exit at column 2, row 0, so the exit lies one tile right and
  // one tile down.
  EXPECT_THAT(exits[0]->transform().localPosition(), test::IsNear({0.12f, -0.12f}));
}

TEST_F(LevelLoaderTest, ABonusHallRunsAwayFromTheDoorsSide) {
  for (const int column : {0, 12}) {
    SCOPED_TRACE(column);
    Init(-1);
    Tiles tiles(13 * 3, _);
    // The door sits in row 1, so the hall's walls line it in rows 0 and 2. They continue outward
    // from the door, to negative columns for a door in column 0 and beyond column 12 for one in
    // column 12.
    tiles[static_cast<std::size_t>(13 + column)] = T::BonusDoor;
    Build(Settings(tiles, 13, 2));
    const auto walls = PlacedOf<WallController>();
    EXPECT_EQ(walls.size(), 228u);
    for (const WallController* wall : walls) {
      const auto [x, y] = TileOf(wall->gameObject());
      EXPECT_TRUE(column == 0 ? x < 0 : x > 12) << x;
      EXPECT_TRUE(y == 0 || y == 2) << y;
      EXPECT_EQ(wall->gameObject().name(), "wall_2");
    }
    EXPECT_EQ(Placed("bonusDoor").size(), 1u);
    // Without this the next pass would also find the walls of this one, and its count would be
    // wrong.
    pool().ReturnAllObjects();
  }
}

TEST_F(LevelLoaderTest, ExtraBricksAppearFromTheMiddleOutward) {
  struct Case {
    int count;
    std::vector<std::vector<int>> shownAfterEachStep;
  };
  // An even count starts with the middle pair, so 4 bricks are complete after two steps. An odd
  // count starts with a single brick and 5 need three steps.
  for (const Case& c : {Case{4, {{1, 2}, {0, 1, 2, 3}}}, Case{5, {{2}, {1, 2, 3}, {0, 1, 2, 3, 4}}}}) {
    SCOPED_TRACE(c.count);
    Init(-1);
    loader->AddExtraBricks({0, 0}, c.count, Settings({W}, 1));
    const auto shown = [&] {
      std::vector<int> columns;
      for (WallController* wall : PlacedOf<WallController>()) {
        // Only walls whose srtl is enabled count as shown, so a brick that is placed but still
        // hidden is left out.
        if (wall->srtl->enabled()) columns.push_back(TileOf(wall->gameObject()).first);
      }
      std::sort(columns.begin(), columns.end());
      return columns;
    };
    EXPECT_THAT(shown(), testing::IsEmpty());
    for (const auto& expected : c.shownAfterEachStep) {
      sim.Run(0.03);
      EXPECT_THAT(shown(), ElementsAreArray(expected));
    }
    pool().ReturnAllObjects();
  }
}

TEST_F(LevelLoaderTest, OnlyPairedLightBallsArePlaced) {
  Init(0);
  // Only number 1 has both halves. LightBall2 has no trigger and LightBallTrigger3 has no ball, so
  // neither of them gets an object.
  Build(Settings({T::LightBall1, _, T::LightBallTrigger1,  //
                  T::LightBall2, _, T::LightBallTrigger3,  //
                  T::Enter, _, _},
                 3));
  const auto balls = Placed("lightBall");
  const auto triggers = PlacedOf<LightBallTriggerController>();
  ASSERT_EQ(balls.size(), 1u);
  ASSERT_EQ(triggers.size(), 1u);
  EXPECT_EQ(triggers[0]->lightBall.get(), balls[0]);
  EXPECT_FALSE(triggers[0]->removed());
}

TEST_F(LevelLoaderTest, PortalsPairAcrossTheirTwoCodes) {
  Init(-1);
  Build(Settings({T::PortalH1, T::PortalV1, T::PortalH2, T::PortalV3, T::PortalV3, T::PortalH3}, 6));
  std::map<std::pair<int, int>, PortalController*> portals;
  for (PortalController* portal : PlacedOf<PortalController>())
    portals[TileOf(portal->gameObject())] = portal;
  ASSERT_EQ(portals.size(), 6u);
  const auto partner = [&](int column) {
    // Looking up a column without a portal would insert a null pointer and then follow it, so this
    // is only for columns 0 to 5, which the size check above vouches for. A portal without a
    // partner gives -1.
    const engine::GameObject* other = portals[{column, 0}]->pairedPortal.get();
    return other ? TileOf(*other).first : -1;
  };
  EXPECT_EQ(partner(0), 1);
  EXPECT_EQ(partner(1), 0);
  EXPECT_EQ(partner(2), -1);  // alone
  // A third portal of a pair takes the second one's place.
  EXPECT_EQ(partner(3), 5);
  EXPECT_EQ(partner(5), 3);
  EXPECT_EQ(partner(4), -1);
}

// A small stage and the snake line expected from it. The gaps list the tiles strictly between
// enter and exit, starting from the enter side, with 1 for an open tile and 0 for a wall. The
// direction also points from enter to exit, so a column with the enter tile above the exit gives
// (0, -1).
struct SnakeCase {
  const char* what;
  Tiles tiles;  // 5 wide, with the Enter tile somewhere
  bool built;
  std::vector<int> gaps;
  engine::Vec2 direction;
};

class StorySnakeTest : public LevelLoaderTest, public testing::WithParamInterface<SnakeCase> {};

TEST_P(StorySnakeTest, ASnakeNeedsAStraightLineWithAnOpening) {
  const SnakeCase& c = GetParam();
  Init(0);
  Build(Settings(c.tiles, 5));
  const auto triggers = PlacedOf<TriggerSnake>();
  ASSERT_EQ(triggers.size(), c.built ? 1u : 0u);
  // The trigger's tile holds a coin in either case.
  EXPECT_EQ(Placed("coin").size() + Placed("dot").size(), 1u);
  // Without a snake there is no trigger to look at, and reading triggers[0] would run past the end
  // of an empty list.
  if (!c.built) return;
  const SnakeLine& line = triggers[0]->snakeLine;
  EXPECT_EQ(line.gaps, c.gaps);
  EXPECT_THAT(line.direction, test::IsNear(c.direction));
  ASSERT_TRUE(line.firstBrick);
  EXPECT_EQ(line.firstBrick->tag(), "wall");
}

constexpr T E = T::SnakeEnter1;
constexpr T X = T::SnakeExit1;
constexpr T S = T::SnakeTrigger1;

INSTANTIATE_TEST_SUITE_P(
    Lines, StorySnakeTest,
    testing::Values(
        SnakeCase{"along a row to the right", {E, _, W, _, X, S, _, _, _, T::Enter}, true, {1, 0, 1}, {1, 0}},
        SnakeCase{"along a row to the left", {X, _, _, _, E, S, _, _, _, T::Enter}, true, {1, 1, 1}, {-1, 0}},
        SnakeCase{"down a column", {X, S, _, _, T::Enter, _, _, _, _, _, E, _, _, _, _}, true, {1}, {0, -1}},
        SnakeCase{"no opening on the way", {E, W, W, W, X, S, _, _, _, T::Enter}, false, {}, {}},
        SnakeCase{"enter beside exit", {E, X, _, _, _, S, _, _, _, T::Enter}, false, {}, {}},
        SnakeCase{"neither row nor column shared", {E, _, _, _, _, S, _, _, X, T::Enter}, false, {}, {}},
        SnakeCase{"no exit", {E, _, _, _, _, S, _, _, _, T::Enter}, false, {}, {}}),
    [](const testing::TestParamInfo<SnakeCase>& info) {
      std::string name = info.param.what;
      // Names of parameterised tests may not hold spaces, so everything but letters and digits is
      // dropped: "no exit" becomes "noexit". Descriptions have to stay distinct after that.
      std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
      return name;
    });

TEST_F(LevelLoaderTest, TheLargestStagesFillWithoutRecursion) {
  constexpr int kSide = 255;
  Init(0);
  {
    // Walls everywhere around one rotor in the middle: every wall joins it, and only those beside the rotor
    // and beside the Enter corner show.
    Tiles tiles(kSide * kSide, W);
    // An odd side makes this the exact centre: 65025 / 2 is 32512, which is row 127, column 127.
    const int middle = kSide * kSide / 2;
    tiles[static_cast<std::size_t>(middle)] = T::RotationCW;
    tiles[0] = T::Enter;
    Build(Settings(tiles, kSide));
    const auto rotors = PlacedOf<RotorController>();
    ASSERT_EQ(rotors.size(), 1u);
    EXPECT_EQ(rotors[0]->direction, 1);
    const auto walls = PlacedOf<WallController>();
    // Eight walls surround the rotor and three touch the Enter corner. The rest are buried, yet
    // the corner walls still belong to the rotor, so the fill has to travel through tiles that get
    // no object.
    EXPECT_EQ(walls.size(), 8u + 3u);
    for (const WallController* wall : walls) EXPECT_EQ(wall->rc.get(), rotors[0]);
    EXPECT_EQ(rotors[0]->tiles.size(), walls.size());
    pool().ReturnAllObjects();
  }
  {
    // One platform as large as the stage.
    Init(0);
    Tiles tiles(kSide * kSide, T::PlatformUp);
    tiles[0] = T::Enter;
    Build(Settings(tiles, kSide));
    const auto platforms = PlacedOf<PlatformController>();
    ASSERT_EQ(platforms.size(), 1u);
    std::size_t bricks = 0;
    for (const PlatformController* platform : platforms) {
      // The matrix covers the whole box around the platform, so cells that are not bricks are
      // skipped by counting only the ones. That leaves 65025 - 1 = 65024.
      for (const auto& row : platform->bricksMatrix)
        bricks += static_cast<std::size_t>(std::count(row.begin(), row.end(), 1));
      EXPECT_THAT(platform->moveDirection, test::IsNear({0, 1}));
    }
    EXPECT_EQ(bricks, static_cast<std::size_t>(kSide * kSide - 1));  // all but the Enter corner
  }
}

TEST_F(LevelLoaderTest, PlatformsGroupByCodeIntoBoxesOfBricks) {
  Init(-1);
  Build(Settings({T::PlatformRight, T::PlatformRight, _, T::PlatformDown,  //
                  _, T::PlatformRight, _, T::PlatformDown},
                 4));
  auto platforms = PlacedOf<PlatformController>();
  ASSERT_EQ(platforms.size(), 2u);
  // Sorting by x makes the checks independent of the order of placement; the right-moving platform
  // is the left one of the two.
  std::sort(platforms.begin(), platforms.end(), [](auto* a, auto* b) {
    return a->transform().localPosition().x < b->transform().localPosition().x;
  });
  EXPECT_THAT(platforms[0]->moveDirection, test::IsNear({1, 0}));
  // The first row of the matrix is the lowest. The missing brick at its second row is the empty
  // tile at (0, 1), which belongs to the box but not to the platform.
  EXPECT_EQ(platforms[0]->bricksMatrix, (std::vector<std::vector<int>>{{1, 1}, {0, 1}}));
  EXPECT_THAT(platforms[1]->moveDirection, test::IsNear({0, -1}));
  EXPECT_EQ(platforms[1]->bricksMatrix, (std::vector<std::vector<int>>{{1}, {1}}));
  // Placed at (3, 0), it has been sliding down its column since.
  EXPECT_EQ(TileOf(platforms[1]->gameObject()).first, 3);
}

TEST_F(LevelLoaderTest, EachStepOfASectionTakesAFrame) {
  struct Case {
    int stage;
    bool inverted;
    bool removeEnemies;
    int frames;
  };
  // Counted from the frame in which the section is queued, which makes the copy.
  for (const Case& c : {Case{-1, false, false, 6}, Case{-1, true, false, 7}, Case{-1, true, true, 8},
                        Case{2, false, false, 7}}) {
    dm().setActiveStage(c.stage);
    LevelLoader& fresh = engine::NewObject("another layer").AddComponent<LevelLoader>();
    SetLevelTemplates(fresh);
    fresh.InitWithSectionOffset(0, 0);
    const Tiles tiles{W, T::Dot, T::Enter};  // the queue holds a view of them
    SectionSettings settings = Settings(tiles, 3);
    settings.inverted = c.inverted;
    settings.removeEnemies = c.removeEnemies;
    fresh.AddTiles(settings);
    // The count starts at 1 for the queuing frame, so five further steps give 6. The limit of 20
    // ends the loop if the queue never empties.
    int frames = 1;
    for (; fresh.queuedCount() > 0 && frames < 20; ++frames) sim.Step();
    EXPECT_EQ(frames, c.frames);
    engine::Destroy(fresh.gameObject());
  }
}

TEST_F(LevelLoaderTest, ASectionOffsetSetWhileBuildingTakesEffectForTheNextSection) {
  Init(-1);
  const Tiles first{T::Exit}, second{T::Star};  // the queue holds views of them
  loader->AddTiles(Settings(first, 1));
  loader->AddTiles(Settings(second, 1));
  // The new offset reads back at once, but the section already being built keeps the old one: the
  // exit stays at (0, 0) and only the star moves to (5, 0).
  loader->setSectionOffset({5, 0});
  EXPECT_THAT(loader->sectionOffset(), test::IsNear({5, 0}));
  ASSERT_TRUE(sim.RunUntil([&] { return loader->queuedCount() == 0; }));
  ASSERT_EQ(Placed("exit").size(), 1u);
  ASSERT_EQ(Placed("star").size(), 1u);
  EXPECT_THAT(Placed("exit")[0]->transform().localPosition(), test::IsNear({0, 0}));
  EXPECT_THAT(Placed("star")[0]->transform().localPosition(), test::IsNear({5, 0}));
}

TEST_F(LevelLoaderTest, ABuilderGivenSectionsWhileSwitchedOffBuildsThemOnceOn) {
  Init(-1);
  loader->gameObject().SetActive(false);
  const Tiles tiles{T::Exit};
  loader->AddTiles(Settings(tiles, 1));
  // Time passes while the builder is off, yet the section stays in the queue; switching the
  // builder on is enough to get it built without queuing it again.
  sim.Run(0.2);
  EXPECT_EQ(loader->queuedCount(), 1u);
  loader->gameObject().SetActive(true);
  ASSERT_TRUE(sim.RunUntil([&] { return loader->queuedCount() == 0; }));
  EXPECT_EQ(Placed("exit").size(), 1u);
}

TEST_F(LevelLoaderTest, ASectionShorterThanItsSizeSaysSoAndBuildsWhatItHas) {
  Init(-1);
  // The capture has to exist before the build, as the message about the size is logged during it.
  const test::LogCapture log;
  const Tiles tiles{T::Exit, W, T::Dot};
  SectionSettings settings = Settings(tiles, 3);
  settings.height = 4;  // claims four rows
  Build(settings);
  EXPECT_EQ(loader->queuedCount(), 0u);
  EXPECT_EQ(Placed("exit").size(), 1u);
  EXPECT_EQ(Placed("dot").size(), 1u);
  EXPECT_THAT(log.lines(), testing::Contains(testing::HasSubstr("3 x 4")));
  // The next section starts above all four rows.
  EXPECT_THAT(loader->sectionOffset(), test::IsNear({0, 0.48f}));
}

}  // namespace
}  // namespace game
