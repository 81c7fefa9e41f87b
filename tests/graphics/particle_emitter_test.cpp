/*
 * Sets up a template emitter, spawns copies of it and checks them by their particle counts and by
 * the pixels they light. The copies take their settings from the template, so a test fills in the
 * template first and spawns afterwards.
 */
#include "engine/graphics/particle_emitter.h"

#include <gmock/gmock.h>

#include "engine/services/random.h"
#include "tests/support/matchers.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using namespace test::rgb;

// GoogleTest's own base class has a private Run, so the using declaration is needed for a plain
// Run in the tests to mean the Stage's.
class ParticleEmitterTest : public testing::Test, public test::Stage {
 protected:
  using Stage::Run;

  ParticleEmitter& Spawn() { return *Instantiate(design.gameObject()).GetComponent<ParticleEmitter>(); }

  ParticleEmitter& design = NewTemplate("effect").AddComponent<ParticleEmitter>();
};

TEST_F(ParticleEmitterTest, EmitsItsBurstAndThenItsRateUntilTheDurationIsOver) {
  design.burst = 5;
  design.rate = 20;
  design.duration = 0.52f;
  const ParticleEmitter& emitter = Spawn();
  Step();
  EXPECT_EQ(emitter.particleCount(), 5);
  Step(4, 0.2);
  // The four steps cover 0.8 seconds, but emission ends at 0.52: 20 * 0.52 gives 10 whole
  // particles on top of the burst of 5.
  EXPECT_EQ(emitter.particleCount(), 15);
  EXPECT_FALSE(emitter.isEmitting());
  Run(1);
  EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(ParticleEmitterTest, StopKeepsTheParticlesClearRemovesThemAndAReusedEmitterStartsAfresh) {
  design.burst = 3;
  design.rate = 600;
  design.maxParticles = 50;
  ParticleEmitter& emitter = Spawn();
  Run(0.5);
  emitter.Stop();
  Step();
  // Half a second at 600 a second would bring 300 particles; the limit holds them at 50.
  EXPECT_EQ(emitter.particleCount(), 50);
  emitter.Clear();
  Step();
  EXPECT_EQ(emitter.particleCount(), 0);

  emitter.rate = 0;
  for (int i = 0; i < 2; ++i) {
    emitter.Play();
    Step();
    // The second Play gives 3 again and not 6, so it drops what the first one left.
    EXPECT_EQ(emitter.particleCount(), 3);
  }
  emitter.gameObject().SetActive(false);
  emitter.gameObject().SetActive(true);
  EXPECT_EQ(emitter.particleCount(), 0);
  Step();
  EXPECT_EQ(emitter.particleCount(), 3);
}

TEST_F(ParticleEmitterTest, ParticlesFlyInTheObjectsSpaceAndTakeTheGradientsColour) {
  design.burst = 1;
  design.speed = {0.5f, 0.5f};
  design.direction = {0, 0};
  design.size = 0.04f;
  design.colorOverLifetime = {{Color::Hex(kRed), Color::Hex(kBlue), 0, 0.25f}, {1, 0, 0.5f, 1}};
  const ParticleEmitter& emitter = Spawn();
  emitter.transform().setPosition({0, 0.3f});
  emitter.transform().setLocalScale({-1, 1});

  EXPECT_EQ(NextFrame().At(OnScreen({0, 30})), kRed);
  Run(0.4);
  // After 0.4 seconds at 0.5 a second the particle is 0.2 units away, to the left because the
  // object is mirrored.
  EXPECT_EQ(Screenshot().At(OnScreen({-20, 30})), kBlue);
  Run(0.35);
  // Alpha falls from 1 to 0 between 0.5 and 1, so at 0.75 half the blue is left over black.
  EXPECT_NEAR(Screenshot().At(OnScreen({-37.5f, 30})), 128, 2);
}

TEST_F(ParticleEmitterTest, CopiesScatterDifferentlyAndLeaveTheGamesRandomSourceAlone) {
  design.burst = 3;
  design.area = {1, 1};
  Service<Random>().Seed(7);
  Spawn();
  const int litByOne = NextFrame().Count(kWhite);
  Spawn();
  // Copies that scattered alike would cover the same pixels and light no more than one does.
  EXPECT_GT(NextFrame().Count(kWhite), litByOne);
  EXPECT_EQ(Service<Random>().Value(), Random(7).Value());
}

}  // namespace
}  // namespace engine
