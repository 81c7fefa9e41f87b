#pragma once

#include <array>
#include <cstdint>
#include <vector>
#include "engine/core/field_check.h"

#include "engine/graphics/sprite_renderer.h"
#include "gameplay/game_super_object.h"

namespace game {

// Wall styles of the sections and stages; a negative style index means the bonus walls.
inline constexpr int kWallStyles = 5;

// A wall tile of four quarter pieces. The neighbour mask picks each quarter's picture: outer corner, inner
// corner, edge or fill, so that touching walls join into one shape. Its tint follows the run's wall colour.
class WallController : public GameSuperObject {
 public:
  // Neighbour mask entries: the row below first, the tile itself in the middle.
  enum Neighbour { kDownLeft, kDown, kDownRight, kLeft, kSelf, kRight, kUpLeft, kUp, kUpRight };
  // The quarters, in the order of their pictures in a wall strip.
  enum Quarter { kUL, kUR, kDL, kDR };
  // The five pictures of one quarter, in strip order.
  enum Piece { kOuterCorner, kInnerCorner, kHorizontalEdge, kVerticalEdge, kFill };

  // The tint of the moment.
  virtual engine::Color SpritesColor() const;
  void UpdateColor(engine::Color sColor);
  // Which picture a quarter shows for a neighbour mask.
  static Piece PieceFor(Quarter quarter, const std::array<std::uint8_t, 9>& mask);
  // Shows or hides the four quarters together (the builder's reveal of extra bricks).
  void SetQuartersShown(bool shown);

  void CheckFields(engine::FieldCheck& check) const override {
    check.Require(tl, "tl"), check.Require(tr, "tr"), check.Require(dl, "dl"), check.Require(dr, "dr");
    check.Require(spritesCornerUL, "spritesCornerUL"), check.Require(spritesCornerUR, "spritesCornerUR");
    check.Require(spritesCornerDL, "spritesCornerDL"), check.Require(spritesCornerDR, "spritesCornerDR");
    check.Require(spritesInnerUL, "spritesInnerUL"), check.Require(spritesInnerUR, "spritesInnerUR");
    check.Require(spritesInnerDL, "spritesInnerDL"), check.Require(spritesInnerDR, "spritesInnerDR");
    check.Require(spritesU, "spritesU"), check.Require(spritesL, "spritesL"),
        check.Require(spritesR, "spritesR");
    check.Require(spritesD, "spritesD"), check.Require(spritesFill, "spritesFill");
  }

  // Per quarter (UL, UR, DL, DR) where a list has four entries; edges hold the two quarters on that side.
  std::vector<engine::Sprite> spritesCornerUL, spritesCornerUR, spritesCornerDL, spritesCornerDR;
  std::vector<engine::Sprite> spritesInnerUL, spritesInnerUR, spritesInnerDL, spritesInnerDR;
  std::vector<engine::Sprite> spritesU, spritesL, spritesR,
      spritesD;                             // U: UL, UR; L: UL, DL; R: UR, DR; D: DL, DR
  std::vector<engine::Sprite> spritesFill;  // UL, UR, DL, DR
  engine::Handle<engine::GameObject> tl, tr, dl, dr;
  engine::Handle<engine::SpriteRenderer> srtl, srtr, srdl, srdr;
  std::array<std::uint8_t, 9> neighbours{};  // set by the builder before the reset
  bool snakeExit = false;                    // a snake is about to leave the walls through here
  float updateColorTimeout = 0.1f;
  float updateColorTimer = 0;

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;

  // False where the colour is taken once, at the reset.
  virtual bool refreshesColor() const { return true; }

 private:
  void PickQuarterSprites();

  engine::Handle<engine::SpriteRenderer> ownRenderer_;  // spikes and traps are one picture
};

// The wall of a style (0 to kWallStyles - 1), the bonus-hall wall and the bonus wall tile.
template <int Style>
void BuildWallTemplate(engine::GameObject& root);
void BuildWallBonusTemplate(engine::GameObject& root);
void BuildBonusWheelsTemplate(engine::GameObject& root);
// The wall template of a style; out of range: the last style.
engine::GameObject& WallTemplate(int style);

}  // namespace game
