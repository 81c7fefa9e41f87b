/*
 * Checks that a Singleton is made once on demand, or taken from the scene if one is placed there.
 * Hen and Egg ask for each other in Initialize, so one request makes both. A made instance
 * outlives scene loads, while a found one goes with its scene and Instance() then answers null
 * until a relaunch.
 */
#include "data/singleton.h"

#include <gtest/gtest.h>

#include "tests/support/simulation.h"

namespace game {

class Egg;

class Hen : public Singleton<Hen> {
 public:
  int initialised = 0;
  Egg* egg = nullptr;

 private:
  void Initialize() override;
};

class Egg : public Singleton<Egg> {
 public:
  Hen* hen = nullptr;

 private:
  void Initialize() override { hen = Hen::Instance(); }
};

// It is defined down here because Egg must be a complete type before Egg::Instance() is used.
void Hen::Initialize() {
  ++initialised;
  // Egg asks for Hen while this call is still running and has to get this same Hen, or the two
  // would create each other without end.
  egg = Egg::Instance();
}

namespace {

void LoadEmptyScene(test::Simulation& sim) {
  engine::LoadScene(engine::Service<engine::Scene>().AddScene([](engine::GameObject&) {}));
  sim.Step();
}

TEST(Singleton, IsMadeOnceEvenWhenAskedDuringItsCreationAndSurvivesSceneLoads) {
  test::Simulation sim;
  const engine::Handle<Hen> hen = Hen::Instance();
  EXPECT_EQ(hen->gameObject().name(), "(singleton) game::Hen");
  EXPECT_EQ(hen->egg->hen, hen.get());
  LoadEmptyScene(sim);
  ASSERT_TRUE(hen);
  EXPECT_EQ(Hen::Instance(), hen.get());
  EXPECT_EQ(hen->initialised, 1);
}

TEST(Singleton, OneFoundInTheSceneGoesWithItAndIsNotReplacedUntilTheNextLaunch) {
  test::Simulation sim;
  const Egg& placed = engine::NewObject("egg").AddComponent<Egg>();
  EXPECT_EQ(Egg::Instance(), &placed);
  LoadEmptyScene(sim);
  EXPECT_EQ(Egg::Instance(), nullptr);
  EXPECT_NE(Hen::Instance(), nullptr);

  sim.Relaunch();
  EXPECT_NE(Egg::Instance(), nullptr);
}

}  // namespace
}  // namespace game
