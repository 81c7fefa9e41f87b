#pragma once

#include <random>
#include <vector>

namespace tools {

// Random draws that are the same with every standard library, which its distributions are not.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  // Both ends included.
  int Between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }
  template <class T>
  const T& OneOf(const std::vector<T>& items) {
    return items[Between(0, static_cast<int>(items.size()) - 1)];
  }

 private:
  std::mt19937 engine_;
};

}  // namespace tools
