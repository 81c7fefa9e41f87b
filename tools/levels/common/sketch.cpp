/*
 * Turns drawn text into a grid by looking up each letter in a fixed table, and refuses a sketch
 * that is empty, uneven or has a letter the table lacks.
 */
#include "tools/levels/common/sketch.h"

#include <map>
#include <stdexcept>

namespace tools {
namespace {

using enum game::LevelTileType;

// Light balls and snakes have letters for their first number only; Canvas::Carve raises the
// numbers when a level takes several.
const std::map<char, Tile> kLetters = {
    {'#', Wall},
    {'.', None},
    {'o', Dot},
    {'$', Coin},
    {'*', Star},
    {'S', Enter},
    {'E', Exit},
    {'X', Spikes},
    {'I', Ice},
    {'M', MSpikes},
    {'F', Fish},
    {'T', TimerWall},
    {'r', TramplinDR},
    {'7', TramplinDL},
    {'L', TramplinUR},
    {'J', TramplinUL},
    {'<', CannonLeft},
    {'>', CannonRight},
    {'^', CannonUp},
    {'v', CannonDown},
    {'b', BatRight},
    {'d', BatLeft},
    {'B', BatUp},
    {'P', BatDown},
    {'=', PlatformRight},
    {'|', PlatformUp},
    {'@', RotationCW},
    {'&', RotationCCW},
    {'1', PortalH1},
    {'2', PortalH2},
    {'O', LightBall1},
    {'!', LightBallTrigger1},
    {'[', SnakeEnter1},
    {']', SnakeExit1},
    {'?', SnakeTrigger1},
    {'K', MonkeysTrigger1},
    {'Q', MonkeysTrigger2},
    {'Y', MonkeysTrigger3},
    {'C', CloseBrick},
    {'Z', ZoneExit},
    {'D', BonusDoor},
    {'W', BonusWall},
    {'{', BonusTeethLeft},
    {'}', BonusTeethRight},
};

}  // namespace

Grid ReadSketch(const Sketch& sketch) {
  if (sketch.empty() || sketch[0].empty()) throw std::invalid_argument("the sketch is empty");
  game::Tiles tiles;
  // The sketch starts with its top row and Grid with its bottom one, so rows are read from the
  // end: "##" above "#." is stored as wall, none, wall, wall.
  for (auto row = sketch.rbegin(); row != sketch.rend(); ++row) {
    // The top row sets the width for the others.
    if (row->size() != sketch[0].size())
      throw std::invalid_argument("the row " + *row + " has another length");
    for (const char letter : *row) {
      const auto known = kLetters.find(letter);
      if (known == kLetters.end()) throw std::invalid_argument("the row " + *row + " has an unknown letter");
      tiles.push_back(known->second);
    }
  }
  return {static_cast<int>(sketch[0].size()), std::move(tiles)};
}

}  // namespace tools
