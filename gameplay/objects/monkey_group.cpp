/*
 * Puts one to three pooled monkeys into the current run and calls them back. Add draws a spacing,
 * a starting column and a row of delays, then parents each monkey to the run, places it and resets
 * it. RemoveAll gathers the monkeys among the run's children into a shared list before cancelling
 * them. Without a run both do nothing.
 */
#include "gameplay/objects/monkey_group.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "engine/services/random.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/monkey_controller.h"
#include "gameplay/run_context.h"

namespace game {

namespace {
// Entry delays, one row per pattern, one column per monkey of the group.
constexpr std::array<std::array<float, 3>, 5> kDelays{
    {{0, 0, 0}, {0, 0.5f, 0}, {0.5f, 0, 0.5f}, {0, 0.5f, 1.0f}, {1.0f, 0.5f, 0}}};
constexpr int kMostMonkeys = 3;
constexpr std::size_t kMonkeysFoundCapacity = 32;

std::vector<MonkeyController*> monkeysFound = [] {
  std::vector<MonkeyController*> list;
  list.reserve(kMonkeysFoundCapacity);
  return list;
}();
}  // namespace

void MonkeyGroup::Add(int monkeyCount, float offsetX) {
  Add(monkeyCount, offsetX, engine::Service<engine::Random>());
}

void MonkeyGroup::Add(int monkeyCount, float offsetX, engine::Random& random) {
  RunContext* run = RunContext::instance.get();
  if (!run || monkeyCount < 1) return;
  monkeyCount = std::min(monkeyCount, kMostMonkeys);
  // The spacing is a + 3 tiles: 3 to 8 for two monkeys, 3 or 4 for three. The start is drawn so
  // that the last one still fits in nine columns. With two monkeys and a = 5 the only start is 0,
  // giving columns 0 and 8, which become -4 and 4.
  const int a = random.Range(0, monkeyCount == 2 ? 6 : 2);
  int c = 0;
  int row = 0;
  if (monkeyCount == 1) {
    c = random.Range(0, 9);
  } else if (monkeyCount == 2) {
    c = random.Range(0, 9 - (a + 3));
    // Two monkeys use just the first three rows, whose first two columns already hold the pairs
    // together, second late and first late.
    row = random.Range(0, 3);
  } else {
    c = random.Range(0, 9 - 2 * (a + 3));
    row = random.Range(0, 5);
  }
  c -= 4;
  const engine::GameObject& monkeyTemplate = engine::Template(&BuildMonkeyTemplate);
  for (int i = 0; i < monkeyCount; ++i) {
    engine::GameObject& monkey = GameObjectsPool::Instance()->GetGameObjectFromPool(monkeyTemplate);
    monkey.transform().SetParent(&run->transform(), false);
    monkey.transform().setLocalPosition({DataManager::tileSize * static_cast<float>(c) + offsetX, 0});
    if (auto* controller = monkey.GetComponent<MonkeyController>()) {
      // Set before Reset, so that the monkey starts its new life with this delay and not one left
      // from the pool.
      controller->enterDelay = kDelays[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)];
      controller->Reset();
    }
    c += a + 3;
  }
}

void MonkeyGroup::RemoveAll() {
  RunContext* run = RunContext::instance.get();
  if (!run) return;
  // A monkey still above the view leaves the run's children at once, so the walk goes over a list of the
  // monkeys, made with its room before play.
  monkeysFound.clear();
  for (engine::Transform* child : run->transform().children()) {
    auto* monkey = child->gameObject().GetComponent<MonkeyController>();
    if (monkey && child->gameObject().tag() == "monkey") monkeysFound.push_back(monkey);
  }
  for (MonkeyController* monkey : monkeysFound) {
    if (!monkey->removed()) monkey->CancelAttack();
  }
}

}  // namespace game
