/*
 * Turns the share of time left into the share of way left, so the curves run on a value that falls
 * from 1 to 0.
 */
#include "ads/crosspromo/ql_easing.h"

#include <cmath>

namespace game {
namespace {

// With Pow, rate 2 and half the time left, this gives 0.75 of the way left, a slow start; Out
// gives 0.25.
float In(Graph graph, float r, float p) {
  switch (graph) {
    case Graph::Pow:
      return 1 - std::pow(1 - p, r);
    case Graph::Sqrt:
      return std::pow(p, 1 / r);
    case Graph::Circle:
      return std::pow(1 - std::pow(1 - p, r), 1 / r);
  }
  return p;
}

float Out(Graph graph, float r, float p) {
  switch (graph) {
    case Graph::Pow:
      return std::pow(p, r);
    case Graph::Sqrt:
      return 1 - std::pow(1 - p, 1 / r);
    case Graph::Circle:
      return 1 - std::pow(1 - std::pow(p, r), 1 / r);
  }
  return p;
}

}  // namespace

float ProgressFactorWithTime(const Easing& easing, float p) {
  switch (easing.ease) {
    case Ease::Linear:
      return p;
    case Ease::EaseIn:
      return In(easing.graph, easing.rate, p);
    case Ease::EaseOut:
      return Out(easing.graph, easing.rate, p);
    case Ease::EaseInOut:
      // As p falls, the In half runs first; both halves meet at 0.5.
      return p < 0.5f ? Out(easing.graph, easing.rate, 2 * p) / 2
                      : (In(easing.graph, easing.rate, 2 * p - 1) + 1) / 2;
  }
  return p;
}

}  // namespace game
