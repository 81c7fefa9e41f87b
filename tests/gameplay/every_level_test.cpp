/*
 * Builds every story stage and every arcade section and compares the objects that appear with
 * counts worked out from the tiles alone. Expect makes those counts from its own copy of the
 * tiles, and Check builds the same settings, compares tags, fishes and walls, and gives everything
 * back so that the next build starts empty. The two tests differ in where the settings come from
 * and in the story flag, which changes how triggers, the origin and the open edges are treated.
 * Both run once for each Variant.
 */
#include <map>
#include <set>
#include <string>

#include "data/levels/section_type.h"
#include "data/levels/tile_families.h"
#include "gameplay/objects/fish_controller.h"
#include "gameplay/objects/trigger_snake.h"
#include "gameplay/objects/wall_controller.h"
#include "tests/gameplay/maze_fixture.h"

namespace game {
namespace {

using T = LevelTileType;

// How many WallController objects Check expects for each BonusDoor tile, on top of the maze's own
// walls.
constexpr int kHallWalls = 228;

enum class Variant { Plain, Mirrored, WithoutEnemies };

std::string Name(Variant variant) {
  switch (variant) {
    case Variant::Plain:
      return "plain";
    case Variant::Mirrored:
      return "mirrored";
    case Variant::WithoutEnemies:
      return "without enemies";
  }
  return "";
}

// What the tiles of a level ask for, worked out from the tiles alone.
struct Expected {
  // Counted after the story triggers have become coins, so in a story stage a snake trigger tile
  // adds one here.
  int dotsAndCoins = 0;
  // A tag that no tile asks for gets no entry at all, so a lookup has to test contains before at,
  // which throws on a missing key.
  std::map<std::string, int> byTag;
  Tiles tiles;  // after mirroring, enemy removal and the story triggers
};

// Each tag and the tiles that each make one object of it.
const std::vector<std::pair<std::string, bool (*)(LevelTileType)>> kTagTiles = {
    {"exit", [](LevelTileType t) { return t == T::Exit; }},
    {"star", [](LevelTileType t) { return t == T::Star; }},
    {"ice", [](LevelTileType t) { return t == T::Ice; }},
    {"closeBrick", [](LevelTileType t) { return t == T::CloseBrick; }},
    {"zoneExit", [](LevelTileType t) { return t == T::ZoneExit; }},
    {"bonusDoor", [](LevelTileType t) { return t == T::BonusDoor; }},
    {"tramplin", IsTramplin},
    {"portal", [](LevelTileType t) { return PortalPair(t) > 0; }},
    {"bat", IsBat},
    {"teeth", IsTeeth},
    {"timerWall", [](LevelTileType t) { return t == T::TimerWall; }},
};

class EveryLevelTest : public MazeFixture {
 protected:
  // Works on a copy, in a fixed order: mirror, remove enemies, replace the story triggers, then
  // count. Counting last means that a removed enemy is not expected and a replaced trigger counts
  // as what it became.
  Expected Expect(const SectionSettings& settings, bool story) const {
    Expected expected;
    expected.tiles.assign(settings.tiles.begin(), settings.tiles.end());
    if (settings.inverted) LevelLoader::Mirror(expected.tiles, settings.width, settings.height);
    if (settings.removeEnemies) LevelLoader::RemoveEnemies(expected.tiles);
    for (LevelTileType& tile : expected.tiles) {
      if (!story) continue;
      if (MonkeysCount(tile) > 0 || SnakeTriggerNumber(tile) > 0) tile = T::Coin;
      if (SnakeEnterNumber(tile) > 0 || SnakeExitNumber(tile) > 0) tile = T::Wall;
    }
    for (const LevelTileType tile : expected.tiles) {
      if (tile == T::Dot || tile == T::Coin) ++expected.dotsAndCoins;
      for (const auto& [tag, makes] : kTagTiles) {
        if (makes(tile)) ++expected.byTag[tag];
      }
    }
    return expected;
  }

  void Check(const SectionSettings& settings, bool story) {
    const Expected expected = Expect(settings, story);
    // Cleared first so that the total compared below comes from this build alone.
    dm().setStageDotsAll(0);
    Build(settings);
    // Objects still waiting in the queue would be missing from the counts below. A failed ASSERT
    // leaves only Check, so the callers look at HasFailure themselves.
    ASSERT_EQ(loader->queuedCount(), 0u);

    EXPECT_EQ(dm().stageDotsAll(), expected.dotsAndCoins);
    EXPECT_EQ(Placed("dot").size() + Placed("coin").size(), static_cast<std::size_t>(expected.dotsAndCoins));
    for (const auto& [tag, count] : expected.byTag) {
      EXPECT_EQ(Placed(tag).size(), static_cast<std::size_t>(count)) << tag;
    }
    // A fish is a wall to dash against; it is its spikes that carry the fish's tag.
    const auto fishes = std::count_if(expected.tiles.begin(), expected.tiles.end(),
                                      [](LevelTileType t) { return t == T::Fish; });
    const auto placedFishes = PlacedOf<FishController>();
    EXPECT_EQ(std::count_if(placedFishes.begin(), placedFishes.end(),
                            [](const FishController* fish) { return fish->gameObject().activeSelf(); }),
              fishes);

    // Walls: every wall-like tile with a side or corner open, the bonus halls, and the first brick of each
    // story snake, which stands on its enter tile whether buried or not.
    const engine::Vec2 origin = OriginOf(settings, story);
    // Column and row of each story snake's first brick. Being a set, it counts two bricks on one
    // tile once.
    std::set<std::pair<int, int>> snakeEnters;
    for (TriggerSnake* trigger : PlacedOf<TriggerSnake>()) {
      ASSERT_TRUE(trigger->snakeLine.firstBrick);
      snakeEnters.insert(TileOf(*trigger->snakeLine.firstBrick, origin));
    }
    // True only for arcade sections that are not bonus sections; story stages and bonus sections
    // pass false.
    const bool openEdges = !story && !settings.bonusSection;
    int visibleWalls = 0;
    for (int i = 0; i < static_cast<int>(expected.tiles.size()); ++i) {
      const LevelTileType tile = expected.tiles[static_cast<std::size_t>(i)];
      if (!IsWallLike(tile) || tile == T::WallEmpty) continue;
      // Index i is column i % width and row i / width: at width 13, index 30 is column 4, row 2.
      // Enter tiles are skipped because the total below adds them through snakeEnters.size();
      // counted here too, an unburied one would be expected twice.
      if (snakeEnters.contains({i % settings.width, i / settings.width})) continue;
      int around = 0;
      for (auto flag :
           LevelLoader::NeighbourFlags(expected.tiles, settings.width, settings.height, i, openEdges)) {
        around += flag;
      }
      // A sum of 8 means the wall is closed in on all sides and corners, and no object is expected
      // for it. A sum of 7 already asks for one.
      if (around < 8) ++visibleWalls;
    }
    const int halls = expected.byTag.contains("bonusDoor") ? expected.byTag.at("bonusDoor") : 0;
    EXPECT_EQ(static_cast<int>(PlacedOf<WallController>().size()),
              visibleWalls + kHallWalls * halls + static_cast<int>(snakeEnters.size()));

    pool().ReturnAllObjects();
    EXPECT_TRUE(loader->transform().children().empty());
  }

  // Where the builder puts the level's bottom left tile.
  engine::Vec2 OriginOf(const SectionSettings& settings, bool story) const {
    if (!story) return {};
    // Story mazes are shifted so that the Enter tile lies at zero: with Enter at column 4, row 2
    // the origin is minus four and minus two tile sizes. The search reads the tiles as given,
    // before any mirroring, so the origin is the same for each variant.
    const auto enter = std::find(settings.tiles.begin(), settings.tiles.end(), T::Enter);
    if (enter == settings.tiles.end()) return {};
    const int index = static_cast<int>(enter - settings.tiles.begin());
    return -DataManager::tileSize * engine::Vec2{static_cast<float>(index % settings.width),
                                                 static_cast<float>(index / settings.width)};
  }

  static void Apply(SectionSettings& settings, Variant variant) {
    settings.inverted = variant == Variant::Mirrored;
    settings.removeEnemies = variant == Variant::WithoutEnemies;
  }
};

class EveryLevel : public EveryLevelTest, public testing::WithParamInterface<Variant> {};

TEST_P(EveryLevel, EveryStoryStageBuildsTheObjectsItsTilesAskFor) {
  // The loop runs up to stagesCount, so without this fixed number a shortened list would pass
  // unnoticed.
  ASSERT_EQ(dm().stagesCount(), 150);
  for (int stage = 0; stage < dm().stagesCount(); ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const StageInfo& info = dm().StageInfo(stage);
    Init(stage);
    // The wall style changes every ten stages: stage 37 gives 3 % kWallStyles. The tiles start
    // empty and are filled in below together with the height.
    SectionSettings settings = Settings({}, info.width, static_cast<std::int16_t>(stage / 10 % kWallStyles));
    settings.tiles = info.tiles;
    settings.height = static_cast<std::uint8_t>(info.height);
    Apply(settings, GetParam());
    Check(settings, true);
    // Check may have returned before it emptied the builder, so the loop stops here instead of
    // building the next stage on top of the leftovers.
    if (HasFailure()) return;
  }
}

TEST_P(EveryLevel, EveryArcadeSectionBuildsTheObjectsItsTilesAskFor) {
  int sections = 0;
  for (int type = 0; type < static_cast<int>(SectionType::Count); ++type) {
    for (int index = 0; index < dm().SectionsCountOfType(type); ++index, ++sections) {
      SCOPED_TRACE("section " + std::to_string(type) + "/" + std::to_string(index));
      Init(-1);
      const TilesView tiles = dm().SectionInfo(SectionIndex(type, index));
      SectionSettings settings;
      settings.tiles = tiles;
      settings.width = 13;
      // The height follows from the tile count at 13 tiles a row: 260 tiles make 20 rows.
      settings.height = static_cast<std::uint8_t>(tiles.size() / 13);
      settings.wallsIndex = static_cast<std::int16_t>(index % kWallStyles);
      settings.bonusSection = type == static_cast<int>(SectionType::BonusRun) ||
                              type == static_cast<int>(SectionType::BonusPipes);
      Apply(settings, GetParam());
      Check(settings, false);
      if (HasFailure()) return;
    }
  }
  // Keeps the test from passing on empty or shortened section lists, for which the loops would
  // simply do less.
  EXPECT_EQ(sections, 285);
}

INSTANTIATE_TEST_SUITE_P(Variants, EveryLevel,
                         testing::Values(Variant::Plain, Variant::Mirrored, Variant::WithoutEnemies),
                         [](const testing::TestParamInfo<Variant>& info) {
                           // GoogleTest takes only letters, digits and underscores in a parameter
                           // name, so "without enemies" has to lose its space.
                           std::string name = Name(info.param);
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
}  // namespace game
