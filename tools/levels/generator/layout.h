#pragma once

#include <map>
#include <optional>

#include "tools/levels/generator/canvas.h"
#include "tools/levels/generator/piece_book.h"
#include "tools/levels/generator/recipe.h"

namespace tools {

// How often each piece has been used, so that the rarer ones get their turn.
using PieceUses = std::map<const Piece*, int>;

// One try at stringing a recipe's rooms together with corridors and bends. It lays no dots and proves
// nothing.
class Layout {
 public:
  struct Draft {
    Canvas canvas;
    std::vector<const Piece*> rooms;
  };

  // Everything given must outlive the layout.
  Layout(const PieceBook& book, const Recipe& recipe, const PieceUses& uses, Dice& dice);

  // Nothing when this try has run into a dead end.
  std::optional<Draft> Stage();
  std::optional<Draft> Section();

 private:
  // Adds something to a draft and answers whether it fitted.
  using Addition = std::function<bool(Draft&)>;

  std::optional<Draft> Complete(const Draft& draft, const Addition& addEnding);
  // The drafts that come of trying the addition a number of times, the snuggest first.
  std::vector<Draft> Options(const Draft& draft, const Addition& add);

  bool AddRoom(Draft& draft, const Piece& piece);
  bool AddSectionTop(Draft& draft);
  bool AddLink(Canvas& canvas, int minBends, bool endsWithStop);
  bool AddPiece(Canvas& canvas, const Piece& piece, bool star = false);

  std::vector<const Piece*> Usable(Piece::Role role, const std::function<bool(const Piece&)>& wanted) const;
  const Piece& DrawRoom(const Draft& draft);

  const PieceBook& book_;
  const Recipe& recipe_;
  const PieceUses& uses_;
  Dice& dice_;
  std::vector<const Piece*> stopBends_;
  std::vector<const Piece*> springBends_;
  std::vector<std::vector<const Piece*>> roomChoices_;  // per room of the recipe
  int stepsLeft_;
};

}  // namespace tools
