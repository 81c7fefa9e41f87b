#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "data/levels/section_settings.h"
#include "data/levels/tiles.h"
#include "engine/core/game_object.h"
#include "engine/math/vec2.h"

namespace game {

class GameSuperObject;
class RotorController;

// Turns queued sections and stages into pooled world objects, one family of objects per frame, so that no
// single frame builds a whole section. It works on its own copy of the tiles, rewriting it as it goes:
// mirroring, enemy removal, coins and dots, story triggers, then each family of objects.
//
// Working arrays, flood-fill stacks and the rotor table are kept between sections, so building allocates
// nothing once the pool holds enough objects. Flood fills use an explicit stack: a stage may be 255 x 255.
class LevelLoader : public engine::Component {
 public:
  using Neighbours = std::array<std::uint8_t, 9>;

  // ---- Templates ----
  std::vector<engine::Handle<engine::GameObject>> wallTemplate;  // by wall style
  engine::Handle<engine::GameObject> wallBonusTemplate, bonusWheelsTemplate;
  engine::Handle<engine::GameObject> exitTemplate, starTemplate, spikesTemplate, mSpikesTemplate,
      coinTemplate, dotTemplate, iceTemplate, closeBrickTemplate, zoneExitTemplate, bonusDoorTemplate,
      batTemplate, cannonTemplate, fishTemplate, teethTemplate, portalTemplate, tramplinTemplate,
      platformTemplate, timerWallTemplate, rotorTemplate;
  engine::Handle<engine::GameObject> bonusCoinAddictTemplate, bonusFreezeTemplate, bonusMagnetTemplate,
      bonusScoreBoostTemplate;
  engine::Handle<engine::GameObject> triggerMonkeyTemplate, triggerSnakeTemplate;
  engine::Handle<engine::GameObject> lightBallTemplate, lightBallTriggerTemplate;
  engine::Handle<engine::GameObject> createBrickEffectTemplate;

  // The builder's frame: the first section starts at tileSize x (offsetX, offsetY).
  void InitWithSectionOffset(int offsetX, int offsetY);
  // Queues a section. A story stage is moved so that its Enter tile lies at (0, 0).
  void AddTiles(const SectionSettings& settings);
  // Where the next queued section will start.
  engine::Vec2 sectionOffset() const { return _newTilesOffset; }
  // Moves the start of the next section; the one being built finishes where it began.
  void setSectionOffset(engine::Vec2 value);
  // A row of walls that appear from the middle outward, one pair every 0.03 s.
  void AddExtraBricks(engine::Vec2 fromPosition, int count, const SectionSettings& settings);
  void AddExtraBrick(int tIndex, const SectionSettings& settings, int layer, std::string_view tag);
  void AddCoinAtPosition(engine::Vec2 tilePosition);

  bool endlessMode() const { return endlessMode_; }
  // Sections queued and not yet completely built.
  std::size_t queuedCount() const { return sectionsToAdd.size(); }

  // ---- The tile rules, for the builder and its tests ----
  // Reverses each row, swapping the codes that point left or right.
  static void Mirror(std::span<LevelTileType> tiles, int width, int height);
  static void RemoveEnemies(std::span<LevelTileType> tiles);
  // Which of the eight neighbours of a tile are wall-like. `openEdges`: the rows beyond the bottom and top
  // of an arcade section (not a bonus one) are open but for the side columns; elsewhere the tile's own row
  // stands in for them.
  static Neighbours NeighbourFlags(std::span<const LevelTileType> tiles, int width, int height, int index,
                                   bool openEdges);

 private:
  // A builder given sections before it was switched on starts on them now.
  void OnEnable() override;
  void StartBuilding();
  engine::Routine AddTilesRoutine();
  // An empty list for a reveal, with the room of one that is over.
  std::vector<engine::Handle<engine::GameObject>> TakeBrickRow();
  engine::Routine RevealBricks(std::vector<engine::Handle<engine::GameObject>> bricks);

  // Takes an object from the pool and puts it at a tile of the section being built; null without template.
  engine::GameObject* Take(const engine::Handle<engine::GameObject>& objectTemplate, int column, int row);
  engine::GameObject* TakeAt(const engine::Handle<engine::GameObject>& objectTemplate, engine::Vec2 position);
  const engine::Handle<engine::GameObject>& WallTemplateOf(int wallsIndex) const;
  void JoinRotor(int index, GameSuperObject& tile);

  void ConvertCoinsAndDots(const SectionSettings& settings);
  void PlaceStoryTriggers(const SectionSettings& settings);
  void PlaceRotors(const SectionSettings& settings);
  void PlaceWalls(const SectionSettings& settings);
  void PlacePortals();
  void PlaceLightBalls();
  void PlacePlatforms();
  // So many rows of so many zeros, in the matrix's own room where it suffices, else in the spares'.
  void ShapeBrickMatrix(std::vector<std::vector<int>>& matrix, std::size_t rows, std::size_t columns);
  void PlaceOtherTiles(const SectionSettings& settings);
  void AddBonusHall(int x, int y, int wallsIndex);
  GameSuperObject* PlaceWall(const engine::Handle<engine::GameObject>& objectTemplate, engine::Vec2 position,
                             const Neighbours& flags);

  float tileSize = 0;
  engine::Vec2 _tilesOffset;
  engine::Vec2 _newTilesOffset;
  engine::Vec2 _updatedTilesOffset;
  bool updateTilesOffset = false;
  bool endlessMode_ = false;
  engine::RoutineHandle addTilesRoutine;  // the build routine; it waits while the queue is empty
  std::vector<SectionSettings> sectionsToAdd;

  // The section being built.
  int width_ = 0;
  int height_ = 0;
  Tiles tiles_;
  Tiles scratch_;                                                                // flood fills
  std::vector<int> stack_;                                                       // flood fills
  std::vector<std::vector<engine::Handle<engine::GameObject>>> spareBrickRows_;  // handed back by reveals
  // Platforms' brick matrices and rows with their room, made at the start: a pooled platform's first shape
  // and the rows that a smaller shape puts by.
  std::vector<std::vector<std::vector<int>>> spareMatrices_;
  std::vector<std::vector<int>> spareMatrixRows_;
  std::vector<int> coinPositions_;
  std::vector<int> gaps_;                               // a story snake's line
  std::vector<std::pair<int, int>> rotorTiles_;         // tile index, turning direction
  std::vector<engine::Handle<RotorController>> rotors;  // by tile index: the rotor carrying the tile
};

}  // namespace game
