/*
 * Builds a wall tile from four child quarters and picks each one's picture from the neighbour
 * mask. The mask must be filled before a reset, because OnReset is where PickQuarterSprites reads
 * it; a later change stays unseen until the next reset. Between resets OnUpdate refreshes only the
 * tint. The builders at the end sort one strip of twenty frames into the lists that
 * PickQuarterSprites looks up.
 */
#include "gameplay/objects/wall_controller.h"

#include <string>

#include "engine/core/scene.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

namespace {

constexpr int kPiecesPerQuarter = 5;
constexpr float kQuarterOffset = 0.03f;  // a quarter's middle from the tile's, world units

// Mask indices of the three neighbours that touch one quarter.
struct QuarterSides {
  int horizontal;  // the side neighbour left or right of the quarter
  int vertical;    // the neighbour above or below it
  int diagonal;
};

// Indexed by Quarter, so the rows must keep the order UL, UR, DL, DR.
constexpr std::array<QuarterSides, 4> kSides{{
    {WallController::kLeft, WallController::kUp, WallController::kUpLeft},
    {WallController::kRight, WallController::kUp, WallController::kUpRight},
    {WallController::kLeft, WallController::kDown, WallController::kDownLeft},
    {WallController::kRight, WallController::kDown, WallController::kDownRight},
}};

// Null for a list that is too short; the quarter then keeps the picture it has.
const engine::Sprite* Entry(const std::vector<engine::Sprite>& list, std::size_t index) {
  return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

// The diagonal counts only when both sides are walls. For kUR with kRight and kUp set, an empty
// kUpRight gives kInnerCorner and a set one kFill; with kRight alone the result is
// kHorizontalEdge, with neither side kOuterCorner.
WallController::Piece WallController::PieceFor(Quarter quarter, const std::array<std::uint8_t, 9>& mask) {
  const QuarterSides& sides = kSides[quarter];
  const bool horizontal = mask[static_cast<std::size_t>(sides.horizontal)] != 0;
  const bool vertical = mask[static_cast<std::size_t>(sides.vertical)] != 0;
  if (horizontal && vertical)
    return mask[static_cast<std::size_t>(sides.diagonal)] != 0 ? kFill : kInnerCorner;
  if (horizontal) return kHorizontalEdge;
  return vertical ? kVerticalEdge : kOuterCorner;
}

void WallController::OnAwake() {
  // A quarter that isn't there leaves its renderer null, and the loops over the quarters skip it.
  srtl = tl ? tl->GetComponent<engine::SpriteRenderer>() : nullptr;
  srtr = tr ? tr->GetComponent<engine::SpriteRenderer>() : nullptr;
  srdl = dl ? dl->GetComponent<engine::SpriteRenderer>() : nullptr;
  srdr = dr ? dr->GetComponent<engine::SpriteRenderer>() : nullptr;
  ownRenderer_ = GetComponent<engine::SpriteRenderer>();
}

void WallController::OnReset() {
  // Cleared before the tint is taken, or a reused wall would start in the lava colour.
  snakeExit = false;
  PickQuarterSprites();
  transform().setLocalRotation(0);
  updateColorTimer = updateColorTimeout;
  UpdateColor(SpritesColor());
}

void WallController::OnUpdate() {
  if (!refreshesColor()) return;
  updateColorTimer -= deltaTime();
  if (updateColorTimer <= 0) {
    updateColorTimer += updateColorTimeout;
    UpdateColor(SpritesColor());
  }
}

engine::Color WallController::SpritesColor() const {
  // A change of snakeExit shows at the next timed refresh, about 0.1 s later at most with the
  // default timeout.
  return snakeExit ? gc->lavaColor() : gc->wallColor();
}

void WallController::UpdateColor(engine::Color sColor) {
  for (const auto* quarter : {&srtl, &srtr, &srdl, &srdr}) {
    if (engine::SpriteRenderer* renderer = quarter->get()) renderer->setColor(sColor);
  }
  if (engine::SpriteRenderer* own = ownRenderer_.get()) own->setColor(sColor);
}

// Leaves a renderer on the root itself as it is.
void WallController::SetQuartersShown(bool shown) {
  for (const auto* quarter : {&srtl, &srtr, &srdl, &srdr}) {
    if (engine::SpriteRenderer* renderer = quarter->get()) renderer->setEnabled(shown);
  }
}

void WallController::PickQuarterSprites() {
  // This array and the two below follow the Quarter order, so q indexes all three.
  const std::array<engine::SpriteRenderer*, 4> renderers{srtl.get(), srtr.get(), srdl.get(), srdr.get()};
  const std::array<const std::vector<engine::Sprite>*, 4> corners{&spritesCornerUL, &spritesCornerUR,
                                                                  &spritesCornerDL, &spritesCornerDR};
  const std::array<const std::vector<engine::Sprite>*, 4> inners{&spritesInnerUL, &spritesInnerUR,
                                                                 &spritesInnerDL, &spritesInnerDR};
  for (int q = 0; q < 4; ++q) {
    engine::SpriteRenderer* renderer = renderers[static_cast<std::size_t>(q)];
    if (!renderer) continue;
    const bool up = q == kUL || q == kUR;
    const bool left = q == kUL || q == kDL;
    const engine::Sprite* sprite = nullptr;
    switch (PieceFor(static_cast<Quarter>(q), neighbours)) {
      case kOuterCorner:
        sprite = Entry(*corners[static_cast<std::size_t>(q)], 0);
        break;
      case kInnerCorner:
        sprite = Entry(*inners[static_cast<std::size_t>(q)], 0);
        break;
      case kHorizontalEdge:
        // Edge lists hold two pictures, left before right here and upper before lower for the
        // vertical edges: kDR takes spritesD[1] or spritesR[1].
        sprite = Entry(up ? spritesU : spritesD, left ? 0 : 1);
        break;
      case kVerticalEdge:
        sprite = Entry(left ? spritesL : spritesR, up ? 0 : 1);
        break;
      case kFill:
        sprite = Entry(spritesFill, static_cast<std::size_t>(q));
        break;
    }
    if (sprite) renderer->setSprite(*sprite);
  }
}

namespace {

void BuildQuarteredWall(engine::GameObject& root, std::string_view name, std::string_view strip) {
  NameTile(root, name, "wall");
  AddTileCollider(root, kSolidLayer);
  const std::vector<engine::Sprite> frames = MazeStrip(strip, 4 * kPiecesPerQuarter);
  const auto frame = [&](int quarter, int piece) {
    // The strip runs quarter by quarter, five pieces each: kDL (2) with kVerticalEdge (3) is frame
    // 2 * 5 + 3 = 13.
    return frames[static_cast<std::size_t>(quarter * kPiecesPerQuarter + piece)];
  };

  auto& wall = root.AddComponent<WallController>();
  using W = WallController;
  wall.spritesCornerUL = {frame(W::kUL, W::kOuterCorner)};
  wall.spritesCornerUR = {frame(W::kUR, W::kOuterCorner)};
  wall.spritesCornerDL = {frame(W::kDL, W::kOuterCorner)};
  wall.spritesCornerDR = {frame(W::kDR, W::kOuterCorner)};
  wall.spritesInnerUL = {frame(W::kUL, W::kInnerCorner)};
  wall.spritesInnerUR = {frame(W::kUR, W::kInnerCorner)};
  wall.spritesInnerDL = {frame(W::kDL, W::kInnerCorner)};
  wall.spritesInnerDR = {frame(W::kDR, W::kInnerCorner)};
  // The order inside the edge and fill lists has to match the indices used in PickQuarterSprites.
  wall.spritesU = {frame(W::kUL, W::kHorizontalEdge), frame(W::kUR, W::kHorizontalEdge)};
  wall.spritesD = {frame(W::kDL, W::kHorizontalEdge), frame(W::kDR, W::kHorizontalEdge)};
  wall.spritesL = {frame(W::kUL, W::kVerticalEdge), frame(W::kDL, W::kVerticalEdge)};
  wall.spritesR = {frame(W::kUR, W::kVerticalEdge), frame(W::kDR, W::kVerticalEdge)};
  wall.spritesFill = {frame(W::kUL, W::kFill), frame(W::kUR, W::kFill), frame(W::kDL, W::kFill),
                      frame(W::kDR, W::kFill)};

  const auto addQuarter = [&](std::string_view quarterName, engine::Vec2 offset,
                              const engine::Sprite& sprite) {
    engine::GameObject& quarter = root.AddChild(quarterName);
    quarter.transform().setLocalPosition(offset);
    // Walls rarely change between frames, so a renderer without a GPU keeps them painted.
    AddTileSprite(quarter, sprite, kWallOrder).setStatic(true);
    return engine::Handle<engine::GameObject>(quarter);
  };
  const float o = kQuarterOffset;
  // The outer corners are just the starting pictures; a reset replaces them according to the mask.
  wall.tl = addQuarter("tl", {-o, o}, wall.spritesCornerUL[0]);
  wall.tr = addQuarter("tr", {o, o}, wall.spritesCornerUR[0]);
  wall.dl = addQuarter("dl", {-o, -o}, wall.spritesCornerDL[0]);
  wall.dr = addQuarter("dr", {o, -o}, wall.spritesCornerDR[0]);
}

}  // namespace

// The style is a template parameter so that each one yields a plain function whose address fits
// the builder table in WallTemplate.
template <int Style>
void BuildWallTemplate(engine::GameObject& root) {
  static_assert(Style >= 0 && Style < kWallStyles);
  const std::string strip = "wall_" + std::to_string(Style);
  BuildQuarteredWall(root, strip, strip);
}

// The body is in this .cpp, so other sources can link only to the styles instantiated here. A new
// style needs a line here, an entry in kBuilders and a higher kWallStyles.
template void BuildWallTemplate<0>(engine::GameObject&);
template void BuildWallTemplate<1>(engine::GameObject&);
template void BuildWallTemplate<2>(engine::GameObject&);
template void BuildWallTemplate<3>(engine::GameObject&);
template void BuildWallTemplate<4>(engine::GameObject&);

void BuildWallBonusTemplate(engine::GameObject& root) {
  BuildQuarteredWall(root, "wall_bonus", "wall_bonus");
}

// Shares the bonus-hall wall's strip and differs from it only in the object's name.
void BuildBonusWheelsTemplate(engine::GameObject& root) {
  BuildQuarteredWall(root, "bonusWheels", "wall_bonus");
}

engine::GameObject& WallTemplate(int style) {
  static constexpr std::array<engine::TemplateBuilder, kWallStyles> kBuilders{
      &BuildWallTemplate<0>, &BuildWallTemplate<1>, &BuildWallTemplate<2>, &BuildWallTemplate<3>,
      &BuildWallTemplate<4>};
  // Negative styles end at the last one too: -1 and 7 both give index 4.
  const int index = style < 0 || style >= kWallStyles ? kWallStyles - 1 : style;
  return engine::Template(kBuilders[static_cast<std::size_t>(index)]);
}

}  // namespace game
