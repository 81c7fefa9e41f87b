/*
 * Turns queued sections of tile codes into world objects taken from the pool. AddTiles queues a
 * section; one coroutine copies the front one into tiles_ and runs the placing steps over that
 * array, waiting between them. Walls, portals, light balls and platforms clear the codes they have
 * handled, and PlaceOtherTiles deals with the rest, so the order of the steps matters. PlaceRotors
 * fills rotors, one entry per tile, which later steps read to attach tiles to their rotor. The
 * extra bricks and coins at the end go round the queue.
 */
#include "gameplay/level/level_loader.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/levels/tile_families.h"
#include "engine/core/log.h"
#include "engine/services/random.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/bat_controller.h"
#include "gameplay/objects/cannon_controller.h"
#include "gameplay/objects/close_brick_controller.h"
#include "gameplay/objects/ice_controller.h"
#include "gameplay/objects/light_ball_trigger_controller.h"
#include "gameplay/objects/platform_controller.h"
#include "gameplay/objects/portal_controller.h"
#include "gameplay/objects/rotor_controller.h"
#include "gameplay/objects/teeth_controller.h"
#include "gameplay/objects/tramplin_controller.h"
#include "gameplay/objects/trigger_monkey.h"
#include "gameplay/objects/trigger_snake.h"
#include "gameplay/objects/wall_controller.h"

namespace game {

namespace {

using T = LevelTileType;

constexpr double kIdlePoll = 0.06;
constexpr double kBrickRevealStep = 0.03;
constexpr int kBonusHallLength = 114;  // walls above and below the door row, on each
constexpr std::size_t kQueueCapacity = 3;
constexpr std::size_t kRotorsCapacity = 10;
constexpr std::size_t kFloodCapacity = 256;
constexpr std::size_t kBrickRowsCapacity = 32;
constexpr std::size_t kSpareMatrices = 12;  // above the platforms' pre-fill
constexpr std::size_t kSpareMatrixRows = 64;
constexpr std::size_t kMatrixSide = 8;
constexpr std::size_t kLayerChildren = 4096;
// The centre flag is always 0, so eight set flags mean walls on every side and corner.
constexpr int kWallsAround = 8;

// Neighbour masks of the bonus hall's walls: the row above the hall, and the row below it.
constexpr LevelLoader::Neighbours kHallCeiling{0, 0, 0, 1, 0, 1, 1, 1, 1};
// The nine flags run row by row from y - 1 to y + 1, left to right. The floor's last three are 0
// because the hall is the row above it.
constexpr LevelLoader::Neighbours kHallFloor{1, 1, 1, 1, 0, 1, 0, 0, 0};

engine::Vec2 StepOf(TileStep step) {
  return {static_cast<float>(step.x), static_cast<float>(step.y)};
}

std::uint8_t WallAt(std::span<const LevelTileType> tiles, int width, int column, int row) {
  return IsWallLike(tiles[static_cast<std::size_t>(row * width + column)]) ? 1 : 0;
}

template <class C>
C* ComponentOf(engine::GameObject* object) {
  return object ? object->GetComponent<C>() : nullptr;
}

void ResetObject(engine::GameObject* object) {
  if (auto* base = ComponentOf<GameSuperObject>(object)) base->Reset();
}

}  // namespace

// ---- Queue and offsets ----

void LevelLoader::InitWithSectionOffset(int offsetX, int offsetY) {
  tileSize = DataManager::tileSize;
  _tilesOffset = engine::Vec2{static_cast<float>(offsetX), static_cast<float>(offsetY)} * tileSize;
  // _tilesOffset is where the section being built goes, _newTilesOffset the end of everything
  // queued. They part as soon as a section waits in the queue.
  _newTilesOffset = _tilesOffset;
  // A negative stage means the endless mode. AddTiles and the building steps read this flag, so
  // this method has to run before the first section is added.
  endlessMode_ = DataManager::Instance()->activeStage() < 0;
  sectionsToAdd.reserve(kQueueCapacity);
  rotors.reserve(kRotorsCapacity);
  // Room kept for the whole run: a flood fill over a section and the rows that reveals hand back.
  stack_.reserve(kFloodCapacity);
  spareBrickRows_.reserve(kBrickRowsCapacity);
  // Every world object in play hangs on the game layer.
  transform().ReserveChildren(kLayerChildren);
  spareMatrices_.reserve(kSpareMatrices);
  while (spareMatrices_.size() < kSpareMatrices) spareMatrices_.emplace_back().reserve(kMatrixSide);
  // Only half of this room is filled below. The other half takes rows that ShapeBrickMatrix puts
  // by, as it never makes the list grow.
  spareMatrixRows_.reserve(kSpareMatrixRows);
  while (spareMatrixRows_.size() < kSpareMatrixRows / 2) spareMatrixRows_.emplace_back().reserve(kMatrixSide);
}

void LevelLoader::AddTiles(const SectionSettings& settings) {
  if (!endlessMode_) {
    const auto enter = std::find(settings.tiles.begin(), settings.tiles.end(), T::Enter);
    if (enter != settings.tiles.end() && settings.width > 0) {
      const int index = static_cast<int>(enter - settings.tiles.begin());
      const engine::Vec2 tile{static_cast<float>(index % settings.width),
                              static_cast<float>(index / settings.width)};
      // Moves the section so that its Enter tile lies at the layer's origin. With a width of 10,
      // index 23 is column 3, row 2, and the offset becomes minus 3 and minus 2 tiles. A section
      // without an Enter tile goes on from the offset as it stands.
      _tilesOffset = _newTilesOffset = -tileSize * tile;
    }
  }
  // Moved on when the section is queued, while _tilesOffset follows only when it has been built.
  _newTilesOffset.y += tileSize * settings.height;
  sectionsToAdd.push_back(settings);
  StartBuilding();
}

void LevelLoader::OnEnable() {
  if (!sectionsToAdd.empty()) StartBuilding();
}

void LevelLoader::StartBuilding() {
  // Nothing starts on an inactive object; OnEnable comes back here.
  if (!addTilesRoutine.running() && isActiveAndEnabled()) addTilesRoutine = StartCoroutine(AddTilesRoutine());
}

// While a section is queued or being built, its tiles must keep one common offset, so the new
// value waits in _updatedTilesOffset until that section is done. A second call before then
// replaces the first. _newTilesOffset takes the value at once in either case.
void LevelLoader::setSectionOffset(engine::Vec2 value) {
  if (sectionsToAdd.empty()) {
    _tilesOffset = value;
  } else {
    _updatedTilesOffset = value;
    updateTilesOffset = true;
  }
  _newTilesOffset = value;
}

// Never ends: it serves the queue front to back and looks again every 0.06 s while the queue is
// empty. AddTiles therefore needs to start it only once.
engine::Routine LevelLoader::AddTilesRoutine() {
  for (;;) {
    if (sectionsToAdd.empty()) {
      co_await engine::WaitForSeconds(kIdlePoll);
      continue;
    }
    // A copy, because AddTiles may push into the queue during the waits below and move its
    // elements.
    const SectionSettings settings = sectionsToAdd.front();
    width_ = settings.width;
    height_ = settings.height;
    const auto size = static_cast<std::size_t>(width_ * height_);
    if (settings.tiles.size() != size) {
      engine::LogError("A section of " + std::to_string(settings.tiles.size()) + " tiles is no " +
                       std::to_string(width_) + " x " + std::to_string(height_) + " grid");
    }
    // Short data reads as empty tiles, extra data is left out.
    tiles_.assign(size, T::None);
    std::copy_n(settings.tiles.begin(), std::min(size, settings.tiles.size()), tiles_.begin());
    // The waits spread one section over several frames. The section stays at the front of the
    // queue all that time, which is how setSectionOffset knows that a build is going on.
    co_await engine::WaitForEndOfFrame();

    if (settings.inverted) {
      Mirror(tiles_, width_, height_);
      co_await engine::WaitForEndOfFrame();
    }
    if (settings.removeEnemies) {
      RemoveEnemies(tiles_);
      co_await engine::WaitForEndOfFrame();
    }
    // Comes before the story triggers, which turn their own tiles into coins: those coins are
    // neither thinned out to dots nor replaced by a power-up.
    ConvertCoinsAndDots(settings);
    co_await engine::WaitForEndOfFrame();
    if (!endlessMode_) {
      // Has to precede the walls, because the ends of a snake's line become ordinary wall codes
      // here.
      PlaceStoryTriggers(settings);
      co_await engine::WaitForEndOfFrame();
    }
    // Fills rotors anew for this section. Walls, portals, tramplins and cannons look their rotor
    // up there, so it must run before any of them is placed.
    PlaceRotors(settings);
    PlaceWalls(settings);
    co_await engine::WaitForEndOfFrame();
    PlacePortals();
    PlaceLightBalls();
    co_await engine::WaitForEndOfFrame();
    PlacePlatforms();
    co_await engine::WaitForEndOfFrame();
    PlaceOtherTiles(settings);

    _tilesOffset.y += tileSize * static_cast<float>(height_);
    // Erased only now, when everything is placed, so the queue is not empty before the build is
    // over.
    sectionsToAdd.erase(sectionsToAdd.begin());
    // An offset set during the build replaces the step just made: the next section starts there
    // instead of on top of this one.
    if (updateTilesOffset) {
      _tilesOffset = _updatedTilesOffset;
      updateTilesOffset = false;
    }
  }
}

// ---- Placing ----

engine::GameObject* LevelLoader::TakeAt(const engine::Handle<engine::GameObject>& objectTemplate,
                                        engine::Vec2 position) {
  const engine::GameObject* original = objectTemplate.get();
  // Without a template nothing is placed, and the callers pass over the null.
  if (!original) return nullptr;
  engine::GameObject& object = GameObjectsPool::Instance()->GetGameObjectFromPool(*original);
  object.transform().SetParent(&transform(), false);
  object.transform().setLocalPosition(position);
  // Placed but not reset: the caller first fills in the fields that the object's reset may read,
  // then calls Reset.
  return &object;
}

engine::GameObject* LevelLoader::Take(const engine::Handle<engine::GameObject>& objectTemplate, int column,
                                      int row) {
  return TakeAt(objectTemplate,
                _tilesOffset + engine::Vec2{static_cast<float>(column), static_cast<float>(row)} * tileSize);
}

const engine::Handle<engine::GameObject>& LevelLoader::WallTemplateOf(int wallsIndex) const {
  // Static because the function returns a reference, which must outlive the call.
  static const engine::Handle<engine::GameObject> kNone;
  if (wallsIndex < 0) return wallBonusTemplate;
  if (wallTemplate.empty()) return kNone;
  // An index past the end takes the last template: with 4 templates, index 6 gives number 3.
  return wallTemplate[std::min(static_cast<std::size_t>(wallsIndex), wallTemplate.size() - 1)];
}

GameSuperObject* LevelLoader::PlaceWall(const engine::Handle<engine::GameObject>& objectTemplate,
                                        engine::Vec2 position, const Neighbours& flags) {
  engine::GameObject* object = TakeAt(objectTemplate, position);
  // The flags go in before Reset, so the wall can read them while it sets itself up. A pooled wall
  // would otherwise still hold those of its last place.
  if (auto* wall = ComponentOf<WallController>(object)) wall->neighbours = flags;
  auto* base = ComponentOf<GameSuperObject>(object);
  if (base) base->Reset();
  return base;
}

// Links a tile and its rotor both ways, so that each can reach the other. The index is the tile's
// place in the section; an empty entry means that no rotor carries it. Callers reset the tile
// before they join it.
void LevelLoader::JoinRotor(int index, GameSuperObject& tile) {
  RotorController* rotor = rotors[static_cast<std::size_t>(index)].get();
  if (!rotor) return;
  tile.rc = rotor;
  rotor->AddTile(tile);
}

// ---- Tile rules ----

void LevelLoader::Mirror(std::span<LevelTileType> tiles, int width, int height) {
  for (int row = 0; row < height; ++row) {
    const auto begin = tiles.begin() + row * width;
    std::reverse(begin, begin + width);
    // Reversing moves the tiles only. Each code then goes through Mirrored, so that one with a
    // direction can be exchanged for its counterpart.
    std::transform(begin, begin + width, begin, [](LevelTileType tile) { return Mirrored(tile); });
  }
}

void LevelLoader::RemoveEnemies(std::span<LevelTileType> tiles) {
  std::transform(tiles.begin(), tiles.end(), tiles.begin(),
                 [](LevelTileType tile) { return WithoutEnemy(tile); });
}

// Tells for the eight tiles around index whether they are wall, 1 for wall, at place (dy + 1) * 3
// + dx + 1. Left and right of the grid always count as wall. What lies above and below it depends
// on openEdges. PlaceWalls skips a wall whose flags are all set, so a change here also changes
// which walls exist.
LevelLoader::Neighbours LevelLoader::NeighbourFlags(std::span<const LevelTileType> tiles, int width,
                                                    int height, int index, bool openEdges) {
  const int x = index % width;
  const int y = index / width;
  const bool leftEdge = x == 0;
  const bool rightEdge = x == width - 1;
  // A row's three entries: beyond a side of the grid counts as wall.
  const auto row = [&](int r, std::uint8_t* out) {
    out[0] = leftEdge ? 1 : WallAt(tiles, width, x - 1, r);
    out[1] = WallAt(tiles, width, x, r);
    out[2] = rightEdge ? 1 : WallAt(tiles, width, x + 1, r);
  };
  Neighbours flags{};
  for (const int dy : {-1, 1}) {
    std::uint8_t* out = flags.data() + (dy + 1) * 3;
    const int r = y + dy;
    if (r >= 0 && r < height) {
      row(r, out);
    } else if (openEdges) {
      // Beyond an open edge only the side walls go on. In a grid 10 wide, column 0 gets 1, 1, 0,
      // column 4 gets 0, 0, 0 and column 9 gets 0, 1, 1.
      out[0] = leftEdge ? 1 : 0;
      out[1] = leftEdge || rightEdge ? 1 : 0;
      out[2] = rightEdge ? 1 : 0;
    } else {
      // Beyond a closed edge the tile's own row is repeated, so a wall in the bottom row has a
      // wall beneath it.
      row(y, out);
    }
  }
  flags[3] = leftEdge ? 1 : WallAt(tiles, width, x - 1, y);
  flags[4] = 0;
  flags[5] = rightEdge ? 1 : WallAt(tiles, width, x + 1, y);
  return flags;
}

// Decides which coins stay coins and places a waiting power-up. Without a run the codes stay as
// they are.
void LevelLoader::ConvertCoinsAndDots(const SectionSettings& settings) {
  RunContext* run = RunContext::instance.get();
  if (!run) return;
  auto& random = engine::Service<engine::Random>();
  const float chance = settings.bonusSection ? run->bonusCoinChance : run->coinChance;
  coinPositions_.clear();
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    if (tiles_[i] == T::Coin) {
      // Noted before the coin may become a dot, so the power-up can land on any tile that held a
      // coin at first, whatever the draw made of it.
      coinPositions_.push_back(static_cast<int>(i));
      // While the count lasts, coins stay without a draw and dots become coins, each using up one.
      // With a count of 2, the row dot, coin, dot becomes coin, coin, dot.
      if (run->dotsToCoinsCount > 0) {
        --run->dotsToCoinsCount;
      } else if (random.Value() >= chance) {
        tiles_[i] = T::Dot;
      }
    } else if (tiles_[i] == T::Dot && run->dotsToCoinsCount > 0) {
      tiles_[i] = T::Coin;
      --run->dotsToCoinsCount;
    }
  }
  // A section without coins leaves the power-up waiting for a later one.
  if (coinPositions_.empty() || run->addPowerup == Powerup::Undefined) return;
  const int k = random.Range(0, static_cast<int>(coinPositions_.size()));
  LevelTileType pickup = T::None;
  switch (run->addPowerup) {
    case Powerup::CoinAddict:
      pickup = T::PowerupCoinAddict;
      break;
    case Powerup::Freeze:
      pickup = T::PowerupFreeze;
      break;
    case Powerup::Magnet:
      pickup = T::PowerupMagnet;
      break;
    case Powerup::ScoreBooster:
      pickup = T::PowerupScoreBoost;
      break;
    default:
      break;
  }
  if (pickup != T::None)
    tiles_[static_cast<std::size_t>(coinPositions_[static_cast<std::size_t>(k)])] = pickup;
  // Used up, so the sections that follow do not get it again.
  run->addPowerup = Powerup::Undefined;
}

void LevelLoader::PlaceStoryTriggers(const SectionSettings& settings) {
  // Indexed by the snake's number. Entry 0 stays unused, because 0 is what the number functions
  // return for other tiles, and -1 means not found.
  std::array<int, kStorySnakes + 1> trigger, enter, exit;
  trigger.fill(-1);
  enter.fill(-1);
  exit.fill(-1);
  for (int i = 0; i < static_cast<int>(tiles_.size()); ++i) {
    const LevelTileType tile = tiles_[static_cast<std::size_t>(i)];
    if (const int monkeys = MonkeysCount(tile)) {
      // The tile gives both a coin, placed later with the other tiles, and the trigger taken here.
      tiles_[static_cast<std::size_t>(i)] = T::Coin;
      engine::GameObject* object = Take(triggerMonkeyTemplate, i % width_, i / width_);
      if (auto* monkeyTrigger = ComponentOf<TriggerMonkey>(object)) monkeyTrigger->monkeysCount = monkeys;
      ResetObject(object);
    }
    if (const int n = SnakeTriggerNumber(tile)) trigger[static_cast<std::size_t>(n)] = i;
    if (const int n = SnakeEnterNumber(tile)) enter[static_cast<std::size_t>(n)] = i;
    if (const int n = SnakeExitNumber(tile)) exit[static_cast<std::size_t>(n)] = i;
  }

  // A second pass, because the three tiles of a snake may come in any order in the grid.
  for (std::size_t n = 1; n <= kStorySnakes; ++n) {
    // The codes are replaced before the line is checked, so a snake that is left out still leaves
    // a coin and two plain walls, not codes that no later step knows.
    if (trigger[n] >= 0) tiles_[static_cast<std::size_t>(trigger[n])] = T::Coin;
    if (enter[n] >= 0) tiles_[static_cast<std::size_t>(enter[n])] = T::Wall;
    if (exit[n] >= 0) tiles_[static_cast<std::size_t>(exit[n])] = T::Wall;
    if (trigger[n] < 0 || enter[n] < 0 || exit[n] < 0 || trigger[n] == enter[n] || trigger[n] == exit[n] ||
        enter[n] == exit[n]) {
      continue;
    }
    const int ex = enter[n] % width_, ey = enter[n] / width_;
    const int xx = exit[n] % width_, xy = exit[n] / width_;
    // The snake crawls along a straight line and needs an opening to come out of: skip any other line.
    if (ex != xx && ey != xy) continue;
    // One axis is always 0. From an entrance at (2, 5) to an exit at (7, 5) the step is (1, 0).
    const TileStep step{xx > ex ? 1 : (xx < ex ? -1 : 0), xx != ex ? 0 : (xy > ey ? 1 : -1)};
    gaps_.clear();
    // Both ends are left out: between columns 2 and 7 this notes columns 3 to 6, four entries,
    // with 1 for an opening and 0 for a wall.
    for (int x = ex + step.x, y = ey + step.y; x != xx || y != xy; x += step.x, y += step.y) {
      gaps_.push_back(IsWallLike(tiles_[static_cast<std::size_t>(y * width_ + x)]) ? 0 : 1);
    }
    if (std::find(gaps_.begin(), gaps_.end(), 1) == gaps_.end()) continue;

    // Worked out while the entrance still has its wall code, as for any other wall.
    const Neighbours flags = NeighbourFlags(tiles_, width_, height_, enter[n], false);
    const engine::Vec2 enterPosition =
        _tilesOffset + engine::Vec2{static_cast<float>(ex), static_cast<float>(ey)} * tileSize;
    GameSuperObject* firstBrick = PlaceWall(WallTemplateOf(settings.wallsIndex), enterPosition, flags);
    // This brick is placed ahead of the others because the trigger needs its object. PlaceWalls
    // passes over WallEmpty, so the tile does not get a second wall.
    tiles_[static_cast<std::size_t>(enter[n])] = T::WallEmpty;

    engine::GameObject* object = Take(triggerSnakeTemplate, trigger[n] % width_, trigger[n] / width_);
    if (auto* snakeTrigger = ComponentOf<TriggerSnake>(object)) {
      SnakeLine& line = snakeTrigger->snakeLine;
      line.firstBrick = firstBrick ? &firstBrick->gameObject() : nullptr;
      line.gaps.assign(gaps_.begin(), gaps_.end());  // a reused trigger keeps its capacity
      line.direction = StepOf(step);
    }
    ResetObject(object);
  }
}

void LevelLoader::PlaceRotors(const SectionSettings& settings) {
  // Also drops the handles of the section before, whose indices would mean other tiles here.
  rotors.assign(tiles_.size(), nullptr);
  // The untouched codes, mirrored like the working array, with only the tiles a rotor can carry left.
  scratch_.assign(tiles_.size(), T::None);
  std::copy_n(settings.tiles.begin(), std::min(tiles_.size(), settings.tiles.size()), scratch_.begin());
  if (settings.inverted) Mirror(scratch_, width_, height_);
  rotorTiles_.clear();
  for (int i = 0; i < static_cast<int>(scratch_.size()); ++i) {
    LevelTileType& tile = scratch_[static_cast<std::size_t>(i)];
    // Noted before the next line can clear the code.
    if (IsRotor(tile)) rotorTiles_.push_back({i, tile == T::RotationCW ? 1 : -1});
    if (!JoinsRotor(tile)) tile = T::None;
  }
  for (const auto& [index, turn] : rotorTiles_) {
    engine::GameObject* object = Take(rotorTemplate, index % width_, index / width_);
    auto* rotor = ComponentOf<RotorController>(object);
    if (!rotor) continue;
    // The turn is set before Reset, and the rotor is live before any tile is added to it.
    rotor->UpdateWithDirection(turn);
    rotor->Reset();
    rotors[static_cast<std::size_t>(index)] = rotor;

    // A tile already taken by another rotor stays with it.
    stack_.assign(1, index);
    // Spreads from the rotor over the four sides of each tile reached. In the row rotor, wall,
    // wall, gap, wall it takes the two walls beside it, and the one behind the gap stays free.
    while (!stack_.empty()) {
      const int at = stack_.back();
      stack_.pop_back();
      const int x = at % width_, y = at / width_;
      const std::array<std::pair<int, int>, 4> around{{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
      for (const auto& [nx, ny] : around) {
        if (nx < 0 || nx >= width_ || ny < 0 || ny >= height_) continue;
        const auto next = static_cast<std::size_t>(ny * width_ + nx);
        if (scratch_[next] == T::None) continue;
        // Clearing the tile ends the search: it is not pushed twice, and no later rotor can take
        // it.
        scratch_[next] = T::None;
        rotors[next] = rotor;
        stack_.push_back(static_cast<int>(next));
      }
    }
  }
}

void LevelLoader::PlaceWalls(const SectionSettings& settings) {
  // In the endless mode an ordinary section has nothing solid assumed above or below it. Story
  // stages and bonus sections count their edge rows as going on.
  const bool openEdges = endlessMode_ && !settings.bonusSection;
  for (int i = 0; i < static_cast<int>(tiles_.size()); ++i) {
    const LevelTileType tile = tiles_[static_cast<std::size_t>(i)];
    // WallEmpty stands for the snake's first brick, which is in place already.
    if (!IsWallLike(tile) || tile == T::WallEmpty) continue;
    const Neighbours flags = NeighbourFlags(tiles_, width_, height_, i, openEdges);
    int around = 0;
    for (const std::uint8_t flag : flags) around += flag;
    if (around >= kWallsAround) continue;  // buried: nobody sees it
    const engine::Handle<engine::GameObject>* objectTemplate = &WallTemplateOf(settings.wallsIndex);
    // These three differ from a plain wall only in their template. They get the same neighbour
    // flags and can be carried by a rotor too.
    if (tile == T::Spikes) objectTemplate = &spikesTemplate;
    if (tile == T::MSpikes) objectTemplate = &mSpikesTemplate;
    if (tile == T::BonusWall) objectTemplate = &bonusWheelsTemplate;
    const engine::Vec2 position =
        _tilesOffset +
        engine::Vec2{static_cast<float>(i % width_), static_cast<float>(i / width_)} * tileSize;
    if (GameSuperObject* wall = PlaceWall(*objectTemplate, position, flags)) JoinRotor(i, *wall);
  }
  // Cleared only after all walls are placed: NeighbourFlags reads the codes around each wall, and
  // clearing on the way would open sides that are closed. Buried walls and WallEmpty go here as
  // well.
  for (LevelTileType& tile : tiles_) {
    if (IsWallLike(tile)) tile = T::None;
  }
}

void LevelLoader::PlacePortals() {
  // Indexed by pair number. Entry 0 stays empty, because 0 means that a tile is no portal.
  std::array<std::array<engine::Handle<engine::GameObject>, 2>, kPortalPairs + 1> pairs{};
  for (int i = 0; i < static_cast<int>(tiles_.size()); ++i) {
    const int pair = PortalPair(tiles_[static_cast<std::size_t>(i)]);
    if (pair == 0) continue;
    tiles_[static_cast<std::size_t>(i)] = T::None;
    engine::GameObject* object = Take(portalTemplate, i % width_, i / width_);
    auto* portal = ComponentOf<PortalController>(object);
    if (!portal) continue;
    // A reused portal may still hold its last partner. One whose second half is not in this
    // section keeps null.
    portal->pairedPortal = nullptr;
    portal->Reset();
    JoinRotor(i, *portal);
    auto& slots = pairs[static_cast<std::size_t>(pair)];
    // The first portal of a pair takes slot 0 and a later one slot 1, so a third would replace the
    // second.
    slots[slots[0] ? 1 : 0] = object;
  }
  // Linked after the whole grid has been read, since either half may come first.
  for (auto& slots : pairs) {
    if (!slots[0] || !slots[1]) continue;
    slots[0]->GetComponent<PortalController>()->pairedPortal = slots[1];
    slots[1]->GetComponent<PortalController>()->pairedPortal = slots[0];
  }
}

void LevelLoader::PlaceLightBalls() {
  // A ball without its trigger would never be reset, a trigger without its ball never fire: neither is
  // placed.
  std::array<int, kLightBallPairs + 1> balls, triggers;
  balls.fill(-1);
  triggers.fill(-1);
  for (int i = 0; i < static_cast<int>(tiles_.size()); ++i) {
    const LevelTileType tile = tiles_[static_cast<std::size_t>(i)];
    if (const int n = LightBallPair(tile)) {
      balls[static_cast<std::size_t>(n)] = i;
      // Cleared even when the other half turns out to be missing, so no later step meets the code.
      tiles_[static_cast<std::size_t>(i)] = T::None;
    } else if (const int m = LightBallTriggerPair(tile)) {
      triggers[static_cast<std::size_t>(m)] = i;
      tiles_[static_cast<std::size_t>(i)] = T::None;
    }
  }
  for (std::size_t n = 1; n <= kLightBallPairs; ++n) {
    if (balls[n] < 0 || triggers[n] < 0) continue;
    engine::GameObject* ball = Take(lightBallTemplate, balls[n] % width_, balls[n] / width_);
    engine::GameObject* trigger = Take(lightBallTriggerTemplate, triggers[n] % width_, triggers[n] / width_);
    // The ball is reset first, and the trigger is given it before its own Reset, so a trigger goes
    // live with its ball in place.
    ResetObject(ball);
    if (auto* controller = ComponentOf<LightBallTriggerController>(trigger)) controller->lightBall = ball;
    ResetObject(trigger);
  }
}

// Makes one platform out of each group of tiles that touch by their sides and share a code. The
// codes move to scratch_ first, which takes them out of the way of PlaceOtherTiles and leaves the
// fill free to mark what it has reached.
void LevelLoader::PlacePlatforms() {
  scratch_.assign(tiles_.size(), T::None);
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    if (IsPlatform(tiles_[i])) {
      scratch_[i] = tiles_[i];
      tiles_[i] = T::None;
    }
  }
  for (int first = 0; first < static_cast<int>(scratch_.size()); ++first) {
    const LevelTileType code = scratch_[static_cast<std::size_t>(first)];
    if (code == T::None) continue;
    // Fill over the same code for the bounding box, marking what was reached.
    int minX = first % width_, maxX = minX, minY = first / width_, maxY = minY;
    stack_.assign(1, first);
    scratch_[static_cast<std::size_t>(first)] = T::Player;  // a mark no platform code uses
    while (!stack_.empty()) {
      const int at = stack_.back();
      stack_.pop_back();
      const int x = at % width_, y = at / width_;
      // Tiles (2, 1), (3, 1) and (2, 2) give columns 2 to 3 and rows 1 to 2, so a matrix of two
      // rows and two columns.
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
      const std::array<std::pair<int, int>, 4> around{{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
      for (const auto& [nx, ny] : around) {
        if (nx < 0 || nx >= width_ || ny < 0 || ny >= height_) continue;
        const auto next = static_cast<std::size_t>(ny * width_ + nx);
        if (scratch_[next] != code) continue;
        scratch_[next] = T::Player;
        stack_.push_back(static_cast<int>(next));
      }
    }
    // Placed at the corner of the box with the lowest column and row, which is matrix entry
    // [0][0]. In some shapes there is no brick at that corner.
    engine::GameObject* object = Take(platformTemplate, minX, minY);
    auto* platform = ComponentOf<PlatformController>(object);
    auto* matrix = platform ? &platform->bricksMatrix : nullptr;
    if (matrix) {
      ShapeBrickMatrix(*matrix, static_cast<std::size_t>(maxY - minY + 1),
                       static_cast<std::size_t>(maxX - minX + 1));
    }
    for (int y = minY; y <= maxY; ++y) {
      for (int x = minX; x <= maxX; ++x) {
        LevelTileType& cell = scratch_[static_cast<std::size_t>(y * width_ + x)];
        if (cell == T::None) continue;
        cell = T::None;
        if (matrix) (*matrix)[static_cast<std::size_t>(y - minY)][static_cast<std::size_t>(x - minX)] = 1;
      }
    }
    // The code gives the direction, which is why only tiles of the same code join into one
    // platform. Like the matrix it is set before Reset.
    if (platform) platform->moveDirection = StepOf(TileDirection(code));
    ResetObject(object);
  }
}

// Places what the earlier steps have left, one object for each code it knows. Fields that depend
// on the code are set in the switch, and the shared Reset after it makes the object live.
void LevelLoader::PlaceOtherTiles(const SectionSettings& settings) {
  RunContext* run = RunContext::instance.get();
  auto& random = engine::Service<engine::Random>();
  DataManager& dm = *DataManager::Instance();
  for (int i = 0; i < static_cast<int>(tiles_.size()); ++i) {
    const LevelTileType tile = tiles_[static_cast<std::size_t>(i)];
    const int x = i % width_, y = i / width_;
    engine::GameObject* object = nullptr;
    switch (tile) {
      case T::Exit:
        object = Take(exitTemplate, x, y);
        break;
      case T::Star:
        object = Take(starTemplate, x, y);
        break;
      case T::BonusDoor:
        // The hall's walls lie outside the section's grid, so PlaceWalls could not have made them.
        AddBonusHall(x, y, settings.wallsIndex);
        object = Take(bonusDoorTemplate, x, y);
        break;
      case T::Ice:
        object = Take(iceTemplate, x, y);
        if (auto* ice = ComponentOf<IceController>(object)) {
          // Without a run nothing is drawn and the ice gets no coin.
          ice->addCoinsValue = run && random.Value() < run->coinChance ? 1 : 0;
        }
        break;
      case T::CloseBrick:
        object = Take(closeBrickTemplate, x, y);
        if (auto* brick = ComponentOf<CloseBrickController>(object)) brick->wallIndex = settings.wallsIndex;
        break;
      case T::Coin:
        object = Take(coinTemplate, x, y);
        // Coins and dots both add to the stage's total, one for each tile, so turning one into the
        // other beforehand does not change it.
        dm.setStageDotsAll(dm.stageDotsAll() + 1);
        break;
      case T::Dot:
        object = Take(dotTemplate, x, y);
        dm.setStageDotsAll(dm.stageDotsAll() + 1);
        break;
      case T::ZoneExit:
        object = Take(zoneExitTemplate, x, y);
        break;
      case T::TramplinDR:
      case T::TramplinDL:
      case T::TramplinUR:
      case T::TramplinUL:
        object = Take(tramplinTemplate, x, y);
        if (auto* tramplin = ComponentOf<TramplinController>(object))
          tramplin->direction = StepOf(TileDirection(tile));
        break;
      case T::CannonLeft:
      case T::CannonRight:
      case T::CannonUp:
      case T::CannonDown:
        object = Take(cannonTemplate, x, y);
        if (auto* cannon = ComponentOf<CannonController>(object))
          cannon->direction = StepOf(TileDirection(tile));
        break;
      case T::BatRight:
      case T::BatLeft:
      case T::BatUp:
      case T::BatDown:
        object = Take(batTemplate, x, y);
        if (auto* bat = ComponentOf<BatController>(object)) bat->moveDirection = StepOf(TileDirection(tile));
        break;
      case T::Fish:
        object = Take(fishTemplate, x, y);
        break;
      case T::BonusTeethRight:
      case T::BonusTeethLeft:
        object = Take(teethTemplate, x, y);
        if (auto* teeth = ComponentOf<TeethController>(object))
          teeth->direction = StepOf(TileDirection(tile));
        break;
      case T::TimerWall:
        object = Take(timerWallTemplate, x, y);
        break;
      case T::PowerupCoinAddict:
        object = Take(bonusCoinAddictTemplate, x, y);
        break;
      case T::PowerupFreeze:
        object = Take(bonusFreezeTemplate, x, y);
        break;
      case T::PowerupMagnet:
        object = Take(bonusMagnetTemplate, x, y);
        break;
      case T::PowerupScoreBoost:
        object = Take(bonusScoreBoostTemplate, x, y);
        break;
      // Empty tiles and codes that need no object here, such as Enter, leave object null and are
      // skipped below.
      default:
        break;
    }
    auto* base = ComponentOf<GameSuperObject>(object);
    if (!base) continue;
    base->Reset();
    // Walls and portals joined their rotors in their own steps; these are the remaining tiles that
    // a rotor can carry. Joining comes after Reset, as it does there.
    if (IsTramplin(tile) || IsCannon(tile)) JoinRotor(i, *base);
  }
}

void LevelLoader::AddBonusHall(int x, int y, int wallsIndex) {
  // A door in column 0 opens to the left, one in any other column to the right.
  const float side = x != 0 ? 1.0f : -1.0f;
  const auto& objectTemplate = WallTemplateOf(wallsIndex);
  for (int k = 1; k <= kBonusHallLength; ++k) {
    // Starts beside the door and leaves its row free: from a door in column 9 the walls fill
    // columns 10 to 123 above and below, 228 in all.
    const float column = static_cast<float>(x) + side * static_cast<float>(k);
    PlaceWall(objectTemplate, _tilesOffset + engine::Vec2{column, static_cast<float>(y + 1)} * tileSize,
              kHallCeiling);
    PlaceWall(objectTemplate, _tilesOffset + engine::Vec2{column, static_cast<float>(y - 1)} * tileSize,
              kHallFloor);
  }
}

// Gives the matrix the wanted size with every entry 0, reusing the room of earlier matrices and
// rows where it can. Memory is taken anew only when the spares run out or are too small.
void LevelLoader::ShapeBrickMatrix(std::vector<std::vector<int>>& matrix, std::size_t rows,
                                   std::size_t columns) {
  const auto putBy = [this](std::vector<int>& row) {
    // Kept only while the spare list has room. Otherwise the row stays where it is and is freed
    // with its matrix.
    if (spareMatrixRows_.size() < spareMatrixRows_.capacity()) spareMatrixRows_.push_back(std::move(row));
  };
  // A matrix with too little room is exchanged for a spare one. Its rows are saved first, because
  // the old outer vector ends up in the spare's place and is dropped by the pop.
  if (matrix.capacity() < rows && !spareMatrices_.empty()) {
    for (std::vector<int>& row : matrix) putBy(row);
    matrix.swap(spareMatrices_.back());
    spareMatrices_.pop_back();
  }
  while (matrix.size() > rows) {
    putBy(matrix.back());
    matrix.pop_back();
  }
  while (matrix.size() < rows) {
    if (spareMatrixRows_.empty()) {
      matrix.emplace_back();
    } else {
      matrix.push_back(std::move(spareMatrixRows_.back()));
      spareMatrixRows_.pop_back();
    }
  }
  for (std::vector<int>& row : matrix) {
    // A row that is too short changes places with the last spare if that one is long enough. Only
    // the last is looked at, so this stays cheap, and otherwise assign makes the row grow.
    if (row.capacity() < columns && !spareMatrixRows_.empty() &&
        spareMatrixRows_.back().capacity() >= columns)
      std::swap(row, spareMatrixRows_.back());
    // Also wipes what a reused row held before.
    row.assign(columns, 0);
  }
}

// ---- Extra bricks and coins ----

std::vector<engine::Handle<engine::GameObject>> LevelLoader::TakeBrickRow() {
  std::vector<engine::Handle<engine::GameObject>> bricks;
  // A finished row of bricks comes back with its room. The old handles are cleared, so the caller
  // gets an empty list either way.
  if (!spareBrickRows_.empty()) {
    bricks = std::move(spareBrickRows_.back());
    spareBrickRows_.pop_back();
    bricks.clear();
  }
  return bricks;
}

// Places count hidden walls from fromPosition to the right, one tile apart, and has them revealed
// from the middle. The position is the layer's own, so the section's offset plays no part.
void LevelLoader::AddExtraBricks(engine::Vec2 fromPosition, int count, const SectionSettings& settings) {
  std::vector<engine::Handle<engine::GameObject>> bricks = TakeBrickRow();
  // A count of 0 or less places nothing, and a negative one must not turn into a huge size.
  bricks.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    GameSuperObject* wall =
        PlaceWall(WallTemplateOf(settings.wallsIndex),
                  fromPosition + engine::Vec2{tileSize * static_cast<float>(i), 0}, Neighbours{});
    if (!wall) continue;
    // Hidden until RevealBricks reaches the brick.
    if (auto* controller = wall->gameObject().GetComponent<WallController>())
      controller->SetQuartersShown(false);
    bricks.emplace_back(wall->gameObject());
  }
  if (bricks.empty()) {
    // Nothing to reveal, so the list goes straight back to the spares.
    spareBrickRows_.push_back(std::move(bricks));
  } else {
    StartCoroutine(RevealBricks(std::move(bricks)));
  }
}

void LevelLoader::AddExtraBrick(int tIndex, const SectionSettings& settings, int layer,
                                std::string_view tag) {
  // Also keeps the divisions by the width below from dividing by zero.
  if (settings.width == 0) return;
  // With a width of 10, index 23 is column 3, row 2. The offset is that of the section being built
  // or, between builds, of the next one.
  const engine::Vec2 position = _tilesOffset + engine::Vec2{static_cast<float>(tIndex % settings.width),
                                                            static_cast<float>(tIndex / settings.width)} *
                                                   tileSize;
  GameSuperObject* wall = PlaceWall(WallTemplateOf(settings.wallsIndex), position, Neighbours{});
  if (!wall) return;
  if (!tag.empty()) wall->gameObject().setTag(tag);
  if (layer > 0) wall->gameObject().setLayer(layer);
  if (auto* controller = wall->gameObject().GetComponent<WallController>())
    controller->SetQuartersShown(false);
  std::vector<engine::Handle<engine::GameObject>> bricks = TakeBrickRow();
  // A list of one brick, so that it appears in the same way as a row does.
  bricks.emplace_back(wall->gameObject());
  StartCoroutine(RevealBricks(std::move(bricks)));
}

// Shows a row of hidden bricks from the middle outwards, each with an effect one step ahead of it.
// The list is taken by value because the coroutine must own it across its waits.
engine::Routine LevelLoader::RevealBricks(std::vector<engine::Handle<engine::GameObject>> bricks) {
  const int count = static_cast<int>(bricks.size());
  int right = count / 2;
  // Five bricks start with 2 alone, then 1 and 3, then 0 and 4. Four start with 1 and 2, then 0
  // and 3.
  int left = count % 2 == 0 ? right - 1 : right;
  while (left >= 0) {
    const auto addEffect = [&](int index) {
      // Looked up at each step, because a brick may be destroyed during a wait.
      engine::GameObject* brick = bricks[static_cast<std::size_t>(index)].get();
      const engine::GameObject* effectTemplate = createBrickEffectTemplate.get();
      if (!brick || !effectTemplate) return;
      engine::GameObject& effect = GameObjectsPool::Instance()->GetGameObjectFromPool(*effectTemplate);
      effect.transform().SetParent(&brick->transform(), false);
      // A pooled effect keeps the scale and place of its last use, so both are set again under the
      // new parent.
      effect.transform().setLocalScale({1, 1});
      effect.transform().setLocalPosition({});
      if (auto* renderer = effect.GetComponent<engine::SpriteRenderer>(); renderer && RunContext::instance) {
        renderer->setColor(RunContext::instance->activeColor());
      }
      ResetObject(&effect);
    };
    addEffect(left);
    // In the middle of an odd row both indices are the same brick, which gets one effect only.
    if (right != left && right < count) addEffect(right);
    co_await engine::WaitForSeconds(kBrickRevealStep);
    for (const int index : {left, right}) {
      if (index >= count) continue;
      if (auto* wall = ComponentOf<WallController>(bricks[static_cast<std::size_t>(index)].get())) {
        wall->SetQuartersShown(true);
      }
    }
    --left;
    ++right;
  }
  // Its room serves the next row.
  spareBrickRows_.push_back(std::move(bricks));
}

// Adds a coin outside the section's grid, at a position of the layer. Unlike the coins of a
// section it is not added to the stage's total here.
void LevelLoader::AddCoinAtPosition(engine::Vec2 tilePosition) {
  ResetObject(TakeAt(coinTemplate, tilePosition));
}

}  // namespace game
