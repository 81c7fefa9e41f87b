#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's source of chance. The same seed gives the same draws with every compiler and library.
class Random {
 public:
  // Seeded by the operating system.
  Random();
  explicit Random(std::uint32_t seed) : generator_(seed) {}

  void Seed(std::uint32_t seed) { generator_.seed(seed); }

  // Uniform in [0, 1).
  float Value();
  // Uniform in [min, max); min when that range is empty.
  int Range(int min, int max);
  // Uniform in [min, max], both ends included.
  float Range(float min, float max);

 private:
  std::mt19937 generator_;
};

}  // namespace engine
