/*
 * Computes a bat's place straight from the time, as a cycle of two legs, each a flight from end to
 * end and then a rest.
 */
#include "tools/levels/checker/bat_lane.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

constexpr double kTilesPerSecond = 0.56 / 0.12;
constexpr double kRestSeconds = 0.5;
constexpr double kTouchTiles = 0.9;

}  // namespace

BatLane::BatLane(Point bat, Point heading, int behind, int ahead)
    : first_(bat - heading * behind), heading_(heading), span_(behind + ahead), start_(behind) {}

std::vector<Point> BatLane::Tiles() const {
  std::vector<Point> tiles;
  for (int step = 0; step <= span_; ++step) tiles.push_back(first_ + heading_ * step);
  return tiles;
}

bool BatLane::Touches(Point p, double seconds) const {
  const double leg = span_ / kTilesPerSecond + kRestSeconds;
  // Adding the time to reach start_ puts the bat on its own tile at second 0. With a span of 7
  // tiles a leg lasts 1.5 + 0.5 = 2 seconds, so at phase 2.3 the bat has flown 1.4 tiles back and
  // is at place 5.6.
  const double phase = std::fmod(seconds + start_ / kTilesPerSecond, 2 * leg);
  const double flown = std::min<double>(std::fmod(phase, leg) * kTilesPerSecond, span_);
  const double place = phase < leg ? flown : span_ - flown;
  return std::abs(place - std::sqrt((p - first_).SquaredLength())) < kTouchTiles;
}

}  // namespace tools
