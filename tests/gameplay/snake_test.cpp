#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "gameplay/objects/coin_controller.h"
#include "gameplay/objects/snake_controller.h"
#include "gameplay/objects/trigger_snake.h"
#include "gameplay/objects/wall_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/gameplay/hazard_fixture.h"
#include "tests/gameplay/run_fixture.h"

namespace game {
namespace {

using engine::Vec2;

// Openings 2, 3 and 7 after the first brick: a run of two and a lone one.
const std::vector<int> kGaps{0, 0, 1, 1, 0, 0, 0, 1};

class SnakeTest : public HazardFixture {
 protected:
  SnakeLine Line(WallController& first, std::vector<int> gaps = kGaps, Vec2 direction = {1, 0}) {
    return SnakeLine(&first.gameObject(), std::move(gaps), direction);
  }

  std::vector<SnakeController*> Snakes() const {
    std::vector<SnakeController*> found;
    for (engine::Transform* child : run->transform().children()) {
      auto* snake = child->gameObject().GetComponent<SnakeController>();
      if (snake && !snake->removed()) found.push_back(snake);
    }
    return found;
  }

  // Runs the clock up to `at` seconds after the snake was placed, in whole frames from the placing on.
  void RunTo(double at) {
    const auto frame = static_cast<int>(std::lround(at / test::Simulation::kFrameSeconds));
    sim.Step(frame - frames_);
    frames_ = frame;
  }

  int frames_ = 0;
};

TEST_F(SnakeTest, SpeedAndBodyLengthComeFromTheTileSize) {
  WallController& first = Wall(0, 0);
  SnakeController* snake = SnakeController::Add({Line(first)});
  ASSERT_NE(snake, nullptr);
  EXPECT_FLOAT_EQ(snake->snakeSpeed, 1.67f);
  EXPECT_FLOAT_EQ(snake->sWidth, kTile * 23);
  EXPECT_FLOAT_EQ(snake->textureTileSize, kTile * 100);
  EXPECT_FLOAT_EQ(snake->attackDelay, 1.0f);
  EXPECT_FLOAT_EQ(snake->pathLength, kTile * 23 + 8 * kTile);
  EXPECT_EQ(snake->gaps, (std::vector<std::vector<int>>{{2, 3, 7}}));
  EXPECT_EQ(snake->transform().position(), Vec2(kTile / 2, 0)) << "the first brick's far face";
  ASSERT_EQ(snake->snakeParts.size(), 3u);
  EXPECT_EQ(snake->snakeParts[2].pObject->transform().position(), Vec2(kTile / 2 + 7.5f * kTile, 0));
}

// When, after placing, the body reaches an opening's middle and when its tail leaves it, at 1.67 units a
// second after a wait of 1 s, on tiles of 0.12: (1 + (k + 0.5) * 0.12 / 1.67) and that plus 2.76 / 1.67.
struct Window {
  std::size_t part;
  double lethalFrom;
  double lethalTo;
};

TEST_F(SnakeTest, AnOpeningKillsOnlyWhileTheBodyCoversItsMiddle) {
  const std::vector<Window> windows{{0, 1.1796, 2.8323}, {1, 1.2515, 2.9042}, {2, 1.5389, 3.1916}};
  constexpr double kMargin = 0.04;
  struct Probe {
    double at;
    std::size_t part;
    bool lethal;
  };
  std::vector<Probe> probes;
  for (const Window& w : windows) {
    probes.push_back({w.lethalFrom - kMargin, w.part, false});
    probes.push_back({w.lethalFrom + kMargin, w.part, true});
    probes.push_back({w.lethalTo - kMargin, w.part, true});
    probes.push_back({w.lethalTo + kMargin, w.part, false});
  }
  std::sort(probes.begin(), probes.end(), [](const Probe& a, const Probe& b) { return a.at < b.at; });

  WallController& first = Wall(0, 0);
  SnakeController* snake = SnakeController::Add({Line(first)});
  ASSERT_NE(snake, nullptr);
  const std::vector<PartInfo> parts = snake->snakeParts;
  for (const Probe& p : probes) {
    RunTo(p.at);
    ASSERT_FALSE(snake->removed()) << p.at;
    EXPECT_EQ(parts[p.part].bc->enabled(), p.lethal) << "opening " << p.part << " at " << p.at;
    EXPECT_EQ(parts[p.part].pObject->tag(), "snake");
  }
  RunTo(3.2275 + kMargin);
  EXPECT_TRUE(snake->removed()) << "its only line is done";
  EXPECT_TRUE(Snakes().empty());
}

TEST_F(SnakeTest, TheFirstBrickGlowsUntilTheHeadReachesTheFirstOpening) {
  WallController& first = Wall(0, 0);
  SnakeController* snake = SnakeController::Add({Line(first)});
  ASSERT_NE(snake, nullptr);
  EXPECT_TRUE(first.snakeExit);
  RunTo(1.1);
  EXPECT_TRUE(first.snakeExit) << "the head reaches opening 2 at 1.144 s";
  RunTo(1.19);
  EXPECT_FALSE(first.snakeExit);
}

TEST_F(SnakeTest, EdgeEffectsFollowTheHeadAndTheTailAtTheEndsOfEachRunOfOpenings) {
  WallController& first = Wall(0, 0);
  SnakeController* snake = SnakeController::Add({Line(first)});
  ASSERT_NE(snake, nullptr);
  std::vector<SnakePartController*> parts;
  for (const PartInfo& part : snake->snakeParts) parts.push_back(part.controller.get());
  EXPECT_TRUE(parts[0]->leftEffectShown() && parts[0]->leftDustOnly()) << "the warning dust";

  RunTo(1.7);  // the head is past every opening
  EXPECT_TRUE(parts[0]->leftEffectShown());
  EXPECT_FALSE(parts[0]->leftDustOnly());
  EXPECT_FALSE(parts[1]->leftEffectShown()) << "opening 3 continues the run from 2";
  EXPECT_TRUE(parts[2]->leftEffectShown());
  EXPECT_FALSE(parts[0]->rightEffectShown()) << "opening 2 is followed by 3";
  EXPECT_TRUE(parts[1]->rightEffectShown());
  EXPECT_TRUE(parts[2]->rightEffectShown());

  RunTo(2.83);  // the tail has passed opening 3's near edge, not yet its far edge
  EXPECT_FALSE(parts[0]->leftEffectShown());
  EXPECT_TRUE(parts[1]->rightEffectShown());
  EXPECT_TRUE(parts[2]->leftEffectShown());
}

TEST_F(SnakeTest, FreezeStopsTheCrawlAndItGoesOnAfterwards) {
  WallController& first = Wall(0, 0);
  SnakeController* snake = SnakeController::Add({Line(first)});
  ASSERT_NE(snake, nullptr);
  RunTo(1.3);
  const float path = snake->path;
  EXPECT_GT(path, 0);
  SetPowerup(Powerup::Freeze, 10);
  RunTo(1.8);
  EXPECT_FLOAT_EQ(snake->path, path);
  EXPECT_EQ(snake->snakeParts[0].sr->color, run->freezeColor);
  SetPowerup(Powerup::Freeze, 0);
  RunTo(2.0);
  EXPECT_GT(snake->path, path);
  EXPECT_EQ(snake->snakeParts[0].sr->color, run->greenColor);
}

TEST_F(SnakeTest, APlayerFarAboveLeavesTheSnakeBehind) {
  WallController& first = Wall(0, 0);
  SnakeController* snake = SnakeController::Add({Line(first)});
  ASSERT_NE(snake, nullptr);
  player->transform().setPosition({0, 1.9f});
  sim.Step(2);
  EXPECT_FALSE(snake->removed());
  player->transform().setPosition({0, 2.1f});
  sim.Step(2);
  EXPECT_TRUE(snake->removed());
  EXPECT_FALSE(first.snakeExit);
}

// Lines the snake cannot crawl are passed by; a snake left with none goes without harm.
struct SkipCase {
  const char* name;
  bool brickIsWall;
  bool brickMissing;
  std::vector<int> gaps;
};

class SnakeSkipTest : public SnakeTest, public testing::WithParamInterface<SkipCase> {};

TEST_P(SnakeSkipTest, ALineWithoutAWallOrAnOpeningIsSkipped) {
  const SkipCase& c = GetParam();
  SnakeLine bad;
  bad.gaps = c.gaps;
  bad.direction = {1, 0};
  if (!c.brickMissing) {
    if (c.brickIsWall) {
      bad.firstBrick = &Wall(0, 3).gameObject();
    } else {
      bad.firstBrick = &PlaceAndReset<CoinController>(&BuildCoinTemplate, At(0, 3)).gameObject();
    }
  }
  SnakeController* alone = SnakeController::Add({bad});
  ASSERT_NE(alone, nullptr);
  EXPECT_TRUE(alone->snakeParts.empty());
  sim.Step(2);
  EXPECT_TRUE(alone->removed());

  WallController& good = Wall(0, 0);
  SnakeController* snake = SnakeController::Add({bad, Line(good)});
  ASSERT_NE(snake, nullptr);
  EXPECT_EQ(snake->cycleIndex, 1);
  EXPECT_EQ(snake->snakeParts.size(), 3u);
  EXPECT_TRUE(good.snakeExit);
  RunTo(3.0);
  EXPECT_FALSE(snake->removed());
}

INSTANTIATE_TEST_SUITE_P(Lines, SnakeSkipTest,
                         testing::Values(SkipCase{"noOpening", true, false, {0, 0, 0}},
                                         SkipCase{"emptyLine", true, false, {}},
                                         SkipCase{"notAWall", false, false, {0, 1, 1}},
                                         SkipCase{"noBrick", false, true, {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SnakeTest, EnteringTheTriggerSendsItsSnakeOnce) {
  WallController& first = Wall(0, 0);
  TriggerSnake& trigger = Place<TriggerSnake>(&BuildTriggerSnakeTemplate, At(2, 5));
  trigger.snakeLine = Line(first);
  trigger.Reset();
  auto& body = player->AddComponent<engine::BoxCollider>(Vec2{0.1f, 0.1f});
  body.setMoving(true);
  player->setLayer(8);
  player->transform().SetParent(&loader->transform(), false);
  player->transform().setLocalPosition(At(5, 5));
  sim.Step(2);
  EXPECT_TRUE(Snakes().empty());
  player->transform().setLocalPosition(At(2, 5));
  sim.Step(2);
  ASSERT_EQ(Snakes().size(), 1u);
  EXPECT_TRUE(trigger.removed());
  EXPECT_TRUE(first.snakeExit);
  player->transform().setLocalPosition(At(5, 5));
  sim.Step(2);
  player->transform().setLocalPosition(At(2, 5));
  sim.Step(2);
  EXPECT_EQ(Snakes().size(), 1u) << "once";
}

// The climber standing in the middle of an opening, three tiles from the snake's first brick.
class SnakeContactTest : public test::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    Start();
    simulation_.Run(0.3);
    player().transform().setLocalPosition({-3, player().transform().localPosition().y});
    driver().SavePrevPosition(player());
    const float t = tile();
    engine::GameObject* brick =
        WorldObjects::Take(engine::Template(&BuildWallTemplate<0>), &driver().levelLoader()->transform(), {});
    brick->transform().setPosition(player().transform().position() - Vec2{3 * t, 0});
    snake = SnakeController::Add({SnakeLine(brick, {1, 1, 1, 1, 1}, {1, 0})});
    ASSERT_NE(snake, nullptr);
  }

  SnakeController* snake = nullptr;
};

TEST_F(SnakeContactTest, TheHeadReachingTheClimbersOpeningKillsIt) {
  EXPECT_TRUE(simulation_.RunUntil(test::RunPlayer::dead, 2));
  EXPECT_FALSE(snake->removed());
}

TEST_F(SnakeContactTest, AShieldDestroysTheWholeSnakeAndEnds) {
  data().setPwShieldsCount(1);
  driver().ProcessDblTap();
  ASSERT_TRUE(player().shieldActive());
  ASSERT_TRUE(simulation_.RunUntil([this] { return snake->removed(); }, 2));
  EXPECT_FALSE(player().shieldActive());
  EXPECT_FALSE(test::RunPlayer::dead());
}

}  // namespace
}  // namespace game
