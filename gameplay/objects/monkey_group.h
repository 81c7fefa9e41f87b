#pragma once

namespace engine {
class Random;
}

namespace game {

// Groups of monkeys called into the run, and sent away again.
class MonkeyGroup {
 public:
  // One to three monkeys spread within four tiles either side of offsetX, entering after the delays of one
  // pattern; fewer than one calls none.
  static void Add(int monkeyCount, float offsetX);
  // The same, drawing the spacing and the pattern from the given source.
  static void Add(int monkeyCount, float offsetX, engine::Random& random);
  // Every monkey in the run cancels its attack.
  static void RemoveAll();
};

}  // namespace game
