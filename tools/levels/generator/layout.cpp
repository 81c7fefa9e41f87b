/*
 * Builds a stage or section from random pieces, with a search that backs out of dead ends.
 * Complete places the recipe's rooms in order: DrawRoom picks a piece, Options tries many ways of
 * reaching and placing it on copies of the draft, and the recursion follows the snuggest first.
 * AddLink and AddPiece do the carving for rooms and endings alike. The dice and the budget of
 * steps are shared by all branches, so a Layout runs down as it is used.
 */
#include "tools/levels/generator/layout.h"

#include <algorithm>
#include <stdexcept>

#include "tools/levels/checker/section_rules.h"

namespace tools {
namespace {

constexpr int kTriesPerStep = 80;
constexpr std::size_t kOptionsPerStep = 10;
constexpr int kStepsPerRoom = 4;  // the room for backtracking
constexpr int kDrawsPerRoom = 3;
constexpr int kRepeatPenalty = 1000;

constexpr int kMaxBends = 3;
constexpr int kMaxCorridor = 4;
// What the player is about to dash into must be on the screen, which shows six tiles to either side.
constexpr int kMaxLeadIn = 1;
// A door further below the top would lead the way down into the lava.
constexpr int kMaxDoorDepth = 5;
constexpr int kStageStartRow = 2;
constexpr int kSideLoopPercent = 60;
constexpr int kStretchPercent = 50;

const Mechanics kExtras{Mechanic::Spikes, Mechanic::Ice, Mechanic::PopUpSpikes};

// The added ones keep a step that carves nothing from dividing by zero; 4 contacts over 9 tiles
// give 5 / 10 = 0.5.
double Snugness(const Canvas& before, const Canvas& after) {
  return (after.contactCount() - before.contactCount() + 1.0) /
         (after.carvedCount() - before.carvedCount() + 1.0);
}

}  // namespace

// Sorts out the usable pieces once, so that a room no piece can serve fails here and DrawRoom has
// a choice for each. Five rooms give 4 * 6 = 24 steps.
Layout::Layout(const PieceBook& book, const Recipe& recipe, const PieceUses& uses, Dice& dice)
    : book_(book),
      recipe_(recipe),
      uses_(uses),
      dice_(dice),
      stepsLeft_(kStepsPerRoom * static_cast<int>(recipe.rooms.size() + 1)) {
  const auto springs = [](const Piece& bend) { return bend.theme() == Mechanic::Springboards; };
  springBends_ = Usable(Piece::Role::Bend, springs);
  stopBends_ = Usable(Piece::Role::Bend,
                      [&](const Piece& bend) { return !springs(bend) && bend.grade <= recipe.bendGrade; });
  for (const Recipe::Room& room : recipe.rooms) {
    roomChoices_.push_back(Usable(Piece::Role::Room, [&](const Piece& piece) {
      return piece.theme() == room.theme && piece.grade >= room.minGrade && piece.grade <= room.maxGrade &&
             (piece.hasStarSpot || !room.star);
    }));
    if (roomChoices_.back().empty()) {
      throw std::runtime_error("no piece for a room of mechanic " +
                               std::to_string(static_cast<int>(room.theme)) + ", grade " +
                               std::to_string(room.maxGrade) + (room.star ? ", with a star" : ""));
    }
  }
}

std::optional<Layout::Draft> Layout::Stage() {
  const auto any = [](const Piece&) { return true; };
  Draft draft{Canvas(recipe_.width, game::kMaxStageSide, {recipe_.width / 2, kStageStartRow}), {}};
  if (!AddPiece(draft.canvas, *dice_.OneOf(Usable(Piece::Role::Start, any)))) return std::nullopt;
  const std::vector<const Piece*> finishes = Usable(Piece::Role::Finish, any);
  // The finish is set only on a way that heads up after a stop.
  return Complete(draft, [&](Draft& last) {
    return AddLink(last.canvas, 1, true) && last.canvas.heading() == kUp &&
           AddPiece(last.canvas, *dice_.OneOf(finishes));
  });
}

std::optional<Layout::Draft> Layout::Section() {
  // One row to spare, as the last door lies in the section's top row.
  return Complete({Canvas(game::kSectionWidth, kMaxSectionRows + 1, {kJointColumn, 0}), {}},
                  [this](Draft& last) { return AddSectionTop(last); });
}

// Goes depth first. Each call costs a step whatever the branch, so an empty result can mean that
// the budget ran out as well as that nothing fitted.
std::optional<Layout::Draft> Layout::Complete(const Draft& draft, const Addition& addEnding) {
  if (stepsLeft_-- <= 0) return std::nullopt;
  if (draft.rooms.size() == recipe_.rooms.size()) {
    std::vector<Draft> endings = Options(draft, addEnding);
    return endings.empty() ? std::nullopt : std::optional(std::move(endings[0]));
  }
  // The piece is drawn once for this draft, so the options differ in the way to it and in its
  // shape, dressing and hand.
  const Piece& piece = DrawRoom(draft);
  for (const Draft& option : Options(draft, [&](Draft& next) { return AddRoom(next, piece); })) {
    if (std::optional<Draft> complete = Complete(option, addEnding)) return complete;
  }
  return std::nullopt;
}

std::vector<Layout::Draft> Layout::Options(const Draft& draft, const Addition& add) {
  std::vector<Draft> options;
  for (int tries = 0; tries < kTriesPerStep && options.size() < kOptionsPerStep; ++tries) {
    // Each try works on a copy, because an addition that fails may already have carved part of its
    // way.
    Draft option = draft;
    if (add(option)) options.push_back(std::move(option));
  }
  std::stable_sort(options.begin(), options.end(), [&](const Draft& a, const Draft& b) {
    return Snugness(draft.canvas, a.canvas) > Snugness(draft.canvas, b.canvas);
  });
  return options;
}

// A room that takes timing gets a place to stop before it and after it.
bool Layout::AddRoom(Draft& draft, const Piece& piece) {
  const bool followsTiming = !draft.rooms.empty() && NeedsTiming(draft.rooms.back()->theme());
  const bool needsStop = followsTiming || NeedsTiming(piece.theme()) || piece.theme() == Mechanic::Spikes;
  // Must be read before the push below, since the count of rooms is the index into the recipe.
  const bool star = recipe_.rooms[draft.rooms.size()].star;
  draft.rooms.push_back(&piece);
  return AddLink(draft.canvas, needsStop ? 1 : 0, needsStop) && AddPiece(draft.canvas, piece, star) &&
         draft.canvas.door().y >= draft.canvas.top() - kMaxDoorDepth;
}

bool Layout::AddSectionTop(Draft& draft) {
  Canvas& canvas = draft.canvas;
  if (!AddLink(canvas, 0, false) || canvas.heading() != kUp || canvas.door().x != kJointColumn) return false;
  // Rows missing until the door is above all else: with the top at 12 and the door at 10, a
  // corridor of 3 raises it to 13, which makes 14 rows.
  const int shortfall = canvas.top() + 1 - canvas.door().y;
  return (shortfall == 0 || canvas.Carve(Stamp::Corridor(shortfall))) &&
         canvas.door().y + 1 >= recipe_.minRows;
}

bool Layout::AddLink(Canvas& canvas, int minBends, bool endsWithStop) {
  const auto addCorridor = [&](int maxLength) {
    const int length = dice_.Between(0, maxLength);
    return length == 0 || canvas.Carve(Stamp::Corridor(length));
  };
  for (int bends = dice_.Between(minBends, kMaxBends); bends > 0; --bends) {
    // One bend to go means the last, which gets no springs when the link must end with a stop.
    const bool springs = (bends > 1 || !endsWithStop) && dice_.Chance(recipe_.springBendPercent);
    if (!addCorridor(kMaxCorridor) || !AddPiece(canvas, *dice_.OneOf(springs ? springBends_ : stopBends_)))
      return false;
  }
  return addCorridor(kMaxLeadIn);
}

bool Layout::AddPiece(Canvas& canvas, const Piece& piece, bool star) {
  Dressing dressing;
  for (const Mechanic extra : kExtras) {
    if (recipe_.allowed.contains(extra) && dice_.Chance(recipe_.extrasPercent)) dressing.extras.insert(extra);
  }
  dressing.starSpot = star ? '*' : dice_.Chance(kSideLoopPercent) ? 'o' : '.';
  // Half the draws take the first shape outright, so of two shapes it comes up 3 times in 4.
  Stamp stamp(dice_.Chance(kStretchPercent) ? dice_.OneOf(piece.shapes) : piece.shapes[0], dressing);

  // The way never leads downward, which leaves one choice of hand for a piece that turns off a level stretch.
  const int sideways = canvas.heading().x * stamp.exitHeading().x;
  // The stamp is not yet turned. On a way to the right, a piece that exits right would turn down,
  // so it is mirrored to exit left, which turns up. A product of 0 leaves the hand to chance.
  if (sideways > 0 || (sideways == 0 && dice_.Chance(50))) stamp.Mirror();
  return canvas.Carve(std::move(stamp));
}

std::vector<const Piece*> Layout::Usable(Piece::Role role,
                                         const std::function<bool(const Piece&)>& wanted) const {
  // One mechanic that is not allowed rules a piece out; std::includes relies on both sets being
  // sorted.
  return book_.Find([&](const Piece& piece) {
    return piece.role == role && wanted(piece) &&
           std::includes(recipe_.allowed.begin(), recipe_.allowed.end(), piece.mechanics.begin(),
                         piece.mechanics.end());
  });
}

const Piece& Layout::DrawRoom(const Draft& draft) {
  // A piece used 40 times elsewhere beats one used 7 times but already in this draft, at 1007. On
  // a tie the earlier draw stays.
  const auto wear = [&](const Piece* piece) {
    const auto used = uses_.find(piece);
    return (used == uses_.end() ? 0 : used->second) +
           kRepeatPenalty * std::count(draft.rooms.begin(), draft.rooms.end(), piece);
  };
  const Piece* best = nullptr;
  for (int draw = 0; draw < kDrawsPerRoom; ++draw) {
    const Piece* piece = dice_.OneOf(roomChoices_[draft.rooms.size()]);
    if (!best || wear(piece) < wear(best)) best = piece;
  }
  return *best;
}

}  // namespace tools
