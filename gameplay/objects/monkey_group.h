#pragma once

namespace game {

// Groups of monkeys called into the run, and sent away again.
class MonkeyGroup {
 public:
  // One to three monkeys spread within four tiles either side of offsetX, entering after the delays of one
  // pattern; fewer than one calls none.
  static void Add(int monkeyCount, float offsetX);
  // Every monkey in the run cancels its attack.
  static void RemoveAll();
};

}  // namespace game
