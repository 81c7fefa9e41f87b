#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <vector>

#include "data/keys.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/box_collider.h"
#include "gameplay/objects/coin_controller.h"
#include "gameplay/objects/snake_controller.h"
#include "gameplay/objects/sprite_effect.h"
#include "gameplay/objects/trigger_snake.h"
#include "gameplay/objects/wall_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/gameplay/hazard_fixture.h"
#include "tests/gameplay/run_fixture.h"
#include "tests/support/screenshot.h"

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

// The edge objects of the three openings once the head is past them all, on lines of each direction: the
// torn brick and its grit at the near edges of openings 2 and 7, at the far edges of 3 and 7.
struct DirectionCase {
  const char* name;
  Vec2 direction;
  Vec2 firstBrick;  // column, row
  const char* picture;
};

class SnakeEdgeTest : public SnakeTest, public testing::WithParamInterface<DirectionCase> {};

TEST_P(SnakeEdgeTest, EdgePicturesAndGritSitOnTheEdgesOfTheRunsOfOpenings) {
  const DirectionCase& c = GetParam();
  WallController& first = Wall(c.firstBrick.x, c.firstBrick.y);
  SnakeController* snake = SnakeController::Add({Line(first, kGaps, c.direction)});
  ASSERT_NE(snake, nullptr);
  const Vec2 root = snake->transform().position();
  RunTo(1.7);
  struct Edge {
    std::size_t part;
    bool nearEdge;
    float k;  // the edge's distance from the root, in tiles
  };
  const std::vector<Edge> edges{{0, true, 2}, {1, false, 4}, {2, true, 7}, {2, false, 8}};
  for (const Edge& e : edges) {
    SCOPED_TRACE(testing::Message() << "opening " << e.part << (e.nearEdge ? " near" : " far"));
    SnakePartController& part = *snake->snakeParts[e.part].controller;
    engine::GameObject* picture = e.nearEdge ? part.leftSpriteEffect.get() : part.rightSpriteEffect.get();
    engine::GameObject* grit = e.nearEdge ? part.leftParticleEffect.get() : part.rightParticleEffect.get();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(grit, nullptr);
    EXPECT_EQ(picture->name(), c.picture);
    const Vec2 at = root + c.direction * (e.k * kTile);
    for (const engine::GameObject* o : {picture, grit}) {
      EXPECT_NEAR(o->transform().position().x, at.x, 1e-4);
      EXPECT_NEAR(o->transform().position().y, at.y, 1e-4);
      EXPECT_EQ(o->transform().parent(), &part.transform());
    }
    EXPECT_TRUE(picture->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(grit->GetComponent<engine::ParticleEmitter>()->isEmitting());
    // The grit flies into the opening from either edge.
    const Vec2 inward = grit->transform().localToWorld().MapVector({1, 0}) * (e.nearEdge ? 1.0f : -1.0f);
    EXPECT_GT(inward.x * c.direction.x + inward.y * c.direction.y, 0);
  }
  EXPECT_EQ(snake->snakeParts[0].controller->rightSpriteEffect.get(), nullptr);
  EXPECT_EQ(snake->snakeParts[1].controller->leftSpriteEffect.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Directions, SnakeEdgeTest,
                         testing::Values(DirectionCase{"right", {1, 0}, {0, 0}, "eSnakeExit"},
                                         DirectionCase{"left", {-1, 0}, {9, 0}, "eSnakeExit"},
                                         DirectionCase{"up", {0, 1}, {0, 0}, "eSnakeExitUp"},
                                         DirectionCase{"down", {0, -1}, {0, 9}, "eSnakeExitUp"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SnakeTest, TheWarningIsGritWithoutTheTornBrick) {
  WallController& first = Wall(0, 0);
  SnakeController* snake = SnakeController::Add({Line(first)});
  ASSERT_NE(snake, nullptr);
  SnakePartController& opening = *snake->snakeParts[0].controller;
  RunTo(0.5);
  ASSERT_NE(opening.leftSpriteEffect.get(), nullptr);
  EXPECT_FALSE(opening.leftSpriteEffectRenderer->enabled());
  EXPECT_TRUE(opening.leftParticleEffect->GetComponent<engine::ParticleEmitter>()->isEmitting());
  RunTo(1.2);  // the head has burst through
  EXPECT_TRUE(opening.leftSpriteEffectRenderer->enabled());
  // Tinted as the walls, whose colour has moved on by at most a tenth of a second since.
  const engine::Color tint = opening.leftSpriteEffectRenderer->color();
  const engine::Color wall = run->wallColor();
  EXPECT_NEAR(tint.r, wall.r, 0.1);
  EXPECT_NEAR(tint.g, wall.g, 0.1);
  EXPECT_NEAR(tint.b, wall.b, 0.1);
}

TEST_F(SnakeTest, FreezeHidesTheTornBricksAndStopsTheGritUntilItEnds) {
  WallController& first = Wall(0, 0);
  SnakeController* snake = SnakeController::Add({Line(first)});
  ASSERT_NE(snake, nullptr);
  SnakePartController& last = *snake->snakeParts[2].controller;
  SnakePartController& warned = *snake->snakeParts[0].controller;
  auto shown = [](const engine::Handle<engine::SpriteRenderer>& r) { return r && r->enabled(); };
  auto emitting = [](const engine::Handle<engine::GameObject>& o) {
    return o && o->GetComponent<engine::ParticleEmitter>()->isEmitting();
  };
  RunTo(0.5);
  SetPowerup(Powerup::Freeze, 10);
  RunTo(0.6);
  EXPECT_FALSE(emitting(warned.leftParticleEffect)) << "the warning dust settles too";
  SetPowerup(Powerup::Freeze, 0);
  RunTo(1.7);
  EXPECT_TRUE(emitting(warned.leftParticleEffect));
  ASSERT_TRUE(shown(last.leftSpriteEffectRenderer) && shown(last.rightSpriteEffectRenderer));

  SetPowerup(Powerup::Freeze, 10);
  RunTo(1.8);
  EXPECT_FALSE(shown(last.leftSpriteEffectRenderer));
  EXPECT_FALSE(shown(last.rightSpriteEffectRenderer));
  EXPECT_FALSE(emitting(last.leftParticleEffect));
  EXPECT_FALSE(emitting(last.rightParticleEffect));
  SetPowerup(Powerup::Freeze, 0);
  RunTo(1.9);
  EXPECT_TRUE(shown(last.leftSpriteEffectRenderer));
  EXPECT_TRUE(shown(last.rightSpriteEffectRenderer));
  EXPECT_TRUE(emitting(last.leftParticleEffect));
  EXPECT_TRUE(emitting(last.rightParticleEffect));
}

// Destroyed at 1.3 s: the body shows in openings 2 and 3 only, so they alone burst, in the colours of the
// moment; the bursts lie outside the snake and outlive it.
TEST_F(SnakeTest, ADestroyedSnakeBurstsAtItsVisibleOpenings) {
  for (const bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "crawling");
    WallController& first = Wall(0, 0);
    SnakeController* snake = SnakeController::Add({Line(first)});
    ASSERT_NE(snake, nullptr);
    frames_ = 0;
    RunTo(1.3);
    if (frozen) {
      SetPowerup(Powerup::Freeze, 10);
      sim.Step();
    }
    std::vector<Vec2> expected;
    for (std::size_t i : {0u, 1u}) expected.push_back(snake->snakeParts[i].pObject->transform().position());
    ASSERT_FALSE(snake->snakeParts[2].sr->enabled());
    snake->RemoveWithEffect(true);

    std::vector<SpriteEffect*> bursts;
    for (engine::Transform* child : run->transform().children()) {
      auto* effect = child->gameObject().GetComponent<SpriteEffect>();
      if (effect && !effect->removed() && child->gameObject().name() == "eSnakeDestroy")
        bursts.push_back(effect);
    }
    ASSERT_EQ(bursts.size(), expected.size());
    for (std::size_t i = 0; i < bursts.size(); ++i) {
      EXPECT_EQ(bursts[i]->transform().position(), expected[i]);
      const engine::Gradient& colors = bursts[i]->GetComponent<engine::ParticleEmitter>()->colorOverLifetime;
      EXPECT_EQ(colors.color.from, frozen ? run->freezeColor : run->greenColor);
      EXPECT_EQ(colors.color.to, frozen ? run->freezeColor : run->activeColor());
      EXPECT_FLOAT_EQ(colors.alpha.to, 1);
    }
    sim.Step(3);
    EXPECT_FALSE(bursts[0]->removed()) << "outlives the snake";
    sim.Run(0.6);
    for (SpriteEffect* burst : bursts) EXPECT_TRUE(burst->removed());
    SetPowerup(Powerup::Freeze, 0);
  }
}

// However the snake goes, its edge effects go back to the pool with it.
TEST_F(SnakeTest, TheEdgeEffectsGoWithTheSnake) {
  for (const bool lineDone : {false, true}) {
    SCOPED_TRACE(lineDone ? "its line done" : "left behind");
    WallController& first = Wall(0, 0);
    SnakeController* snake = SnakeController::Add({Line(first)});
    ASSERT_NE(snake, nullptr);
    frames_ = 0;
    RunTo(2.85);  // the tail between the edges of opening 3
    std::vector<SpriteEffect*> edges;
    for (const PartInfo& part : snake->snakeParts) {
      for (auto* o : {part.controller->leftSpriteEffect.get(), part.controller->leftParticleEffect.get(),
                      part.controller->rightSpriteEffect.get(), part.controller->rightParticleEffect.get()}) {
        if (o) edges.push_back(o->GetComponent<SpriteEffect>());
      }
    }
    ASSERT_EQ(edges.size(), 6u) << "the far edge of 3 and both edges of 7";
    if (lineDone) {
      RunTo(3.3);
    } else {
      player->transform().setPosition({0, 2.1f});
      sim.Step(2);
      player->transform().setPosition({0, 0});
    }
    ASSERT_TRUE(snake->removed());
    for (SpriteEffect* edge : edges) EXPECT_TRUE(edge->removed());
  }
}

// Whether the body picture shows at column i (0-11) of the tile an opening shows, along its middle row,
// sampled at the texel under the column's middle.
bool BodyAt(const engine::Sprite& slice, int i) {
  const engine::Picture* texture = slice.texture;
  if (!texture) return false;
  const int x = static_cast<int>(std::floor(slice.rect.x + static_cast<float>(i) + 0.5f));
  const int y = static_cast<int>(std::floor(slice.rect.y + slice.rect.height / 2));
  if (x < 0 || x >= texture->width || y < 0 || y >= texture->height) return false;
  const std::size_t row = static_cast<std::size_t>(texture->height - 1 - y);
  return texture
             ->rgba[(row * static_cast<std::size_t>(texture->width) + static_cast<std::size_t>(x)) * 4 + 3] >
         0;
}

// Frame by frame through the whole crawl: every opening shows the part of the body that lies in it. The head
// half way in fills only the near half, the tail half way out only the far half, the body between fills it;
// from step to step the slice slides with the body.
TEST_F(SnakeTest, EachOpeningShowsThePartOfTheBodyInItAndItSlides) {
  WallController& first = Wall(0, 0);
  SnakeController* snake = SnakeController::Add({Line(first)});
  ASSERT_NE(snake, nullptr);
  const std::vector<PartInfo> parts = snake->snakeParts;
  constexpr float kPixels = 100;  // a unit of the body picture
  // A window a step's travel wide (3.34 px), a pixel and more clear of the tile's edges and the head's
  // tongue.
  auto inWindow = [](float px) { return px >= 5 && px < 8.4f; };
  struct Seen {
    int head = 0, tail = 0, across = 0, slides = 0;
  };
  std::vector<Seen> seen(parts.size());
  std::vector<engine::Sprite> before(parts.size());
  std::vector<float> pathBefore(parts.size(), -1);
  std::vector<int> frameBefore(parts.size(), -1);
  for (int frame = 0; frame < 240 && !snake->removed(); ++frame) {
    // The physics step cuts the slices before the frame's update moves the body's frame on.
    const int bodyFrame = snake->frameIndex;
    const float pathBeforeFrame = snake->path;
    sim.Step();
    const bool moved = snake->path != pathBeforeFrame;
    if (snake->removed()) break;
    for (std::size_t p = 0; p < parts.size(); ++p) {
      SCOPED_TRACE(testing::Message() << "opening " << parts[p].offset << ", head at " << snake->path);
      if (!parts[p].sr->enabled()) {
        pathBefore[p] = -1;
        continue;
      }
      const engine::Sprite& slice = parts[p].sr->sprite();
      const float headIn = kPixels * (snake->path - parts[p].offset * kTile);  // px past the near edge
      const float tailIn = headIn - kPixels * snake->sWidth;
      if (inWindow(headIn)) {
        ++seen[p].head;
        for (int i : {0, 1}) EXPECT_TRUE(BodyAt(slice, i)) << "column " << i << " behind the head";
        for (int i : {9, 10, 11}) EXPECT_FALSE(BodyAt(slice, i)) << "column " << i << " ahead of the head";
      }
      if (inWindow(tailIn)) {
        ++seen[p].tail;
        for (int i : {0, 1, 2, 3}) EXPECT_FALSE(BodyAt(slice, i)) << "column " << i << " behind the tail";
        for (int i : {9, 10, 11}) EXPECT_TRUE(BodyAt(slice, i)) << "column " << i << " of the tail";
      }
      if (headIn >= 2 * kPixels * kTile && tailIn <= -1) {
        ++seen[p].across;
        for (int i = 0; i < 12; ++i) EXPECT_TRUE(BodyAt(slice, i)) << "column " << i;
      }
      if (!moved) continue;  // the same slice as before
      if (pathBefore[p] >= 0 && bodyFrame == frameBefore[p]) {
        ++seen[p].slides;
        EXPECT_NEAR(slice.rect.x - before[p].rect.x, -kPixels * (snake->path - pathBefore[p]), 1e-3);
        EXPECT_EQ(slice.texture, before[p].texture);
      }
      before[p] = slice;
      pathBefore[p] = snake->path;
      frameBefore[p] = bodyFrame;
    }
  }
  EXPECT_TRUE(snake->removed()) << "its only line is done";
  for (std::size_t p = 0; p < parts.size(); ++p) {
    EXPECT_GT(seen[p].head, 0) << p;
    EXPECT_GT(seen[p].tail, 0) << p;
    EXPECT_GT(seen[p].across, 0) << p;
    EXPECT_GT(seen[p].slides, 30) << p;
  }
}

TEST_F(SnakeTest, TheCrawlingSpeedIsTheStoredOne) {
  Keys::snakeSpeed.Set(2.5f);
  WallController& first = Wall(0, 0);
  SnakeController* snake = SnakeController::Add({Line(first)});
  ASSERT_NE(snake, nullptr);
  EXPECT_FLOAT_EQ(snake->snakeSpeed, 2.5f);
  RunTo(1.1);
  EXPECT_FALSE(first.snakeExit) << "at 2.5 units a second the head reaches opening 2 at 1.096 s";
  Keys::snakeSpeed.Set(SnakeController::kDefaultSpeed);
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
  EXPECT_EQ(snake->snakeParts[0].sr->color(), run->freezeColor);
  SetPowerup(Powerup::Freeze, 0);
  RunTo(2.0);
  EXPECT_GT(snake->path, path);
  EXPECT_EQ(snake->snakeParts[0].sr->color(), run->greenColor);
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

// A pooled snake comes back with other lines, more or fewer: it keeps nothing of the ones before.
TEST_F(SnakeTest, ASnakeFromThePoolCrawlsOnlyItsNewLines) {
  struct Round {
    std::vector<std::vector<int>> lineGaps;
    std::vector<std::vector<int>> openings;
  };
  const std::vector<Round> rounds{
      {{kGaps, {0, 1, 1}}, {{2, 3, 7}, {1, 2}}},
      {{{0, 0, 1}}, {{2}}},
      {{{1}, {0, 1}, kGaps}, {{0}, {1}, {2, 3, 7}}},
      {{{0, 1, 0, 1}, {1, 1}}, {{1, 3}, {0, 1}}},
  };
  SnakeController* before = nullptr;
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    SCOPED_TRACE(r);
    std::vector<SnakeLine> lines;
    for (std::size_t i = 0; i < rounds[r].lineGaps.size(); ++i) {
      lines.push_back(Line(Wall(0, static_cast<float>(i)), rounds[r].lineGaps[i]));
    }
    SnakeController* snake = SnakeController::Add(std::span<const SnakeLine>(lines));
    ASSERT_NE(snake, nullptr);
    if (before) {
      EXPECT_EQ(snake, before) << "the same snake back from the pool";
    }
    before = snake;
    EXPECT_EQ(snake->gaps, rounds[r].openings);
    ASSERT_EQ(snake->lines.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(snake->lines[i].firstBrick, lines[i].firstBrick);
      EXPECT_EQ(snake->lines[i].gaps, lines[i].gaps);
    }
    EXPECT_EQ(snake->snakeParts.size(), rounds[r].openings.front().size());
    snake->RemoveWithEffect(false);
    sim.Step();
  }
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

  // In place of the fixture's snake, one crawling from `first` along five openings two rows above the
  // standing climber.
  SnakeController* SnakeAbove(Vec2 first) {
    snake->RemoveWithEffect(false);
    engine::GameObject* brick =
        WorldObjects::Take(engine::Template(&BuildWallTemplate<0>), &driver().levelLoader()->transform(), {});
    brick->transform().setPosition(first);
    return SnakeController::Add({SnakeLine(brick, {1, 1, 1, 1, 1}, {1, 0})});
  }

  SnakeController* snake = nullptr;
};

bool Green(unsigned rgb) {
  const unsigned r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
  return g > 0x40 && g > r && g > b;
}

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

// The crawl loop, heard 2.5 tiles from the snake, falls silent while the run is paused or the snake frozen
// and comes back at full loudness afterwards; the ramp is over by then.
TEST_F(SnakeContactTest, TheCrawlLoopIsSilentWhileTheRunIsPausedOrTheSnakeFrozen) {
  const float near = 2.5f * tile();
  const float loudness = 1 - near * near / (SnakeController::kHearing * SnakeController::kHearing);
  struct Case {
    const char* name;
    void (*hold)(bool on);
  };
  const Case cases[] = {
      {"paused", [](bool on) { driver().SetPause(on); }},
      {"frozen",
       [](bool on) {
         game::RunContext::instance->powerupTime[static_cast<std::size_t>(game::Powerup::Freeze)] =
             on ? 5 : 0;
       }},
  };
  simulation_.Run(0.95);  // the head is still two tiles short of the climber
  const engine::AudioSource* loop = snake->moveAudioSource.get();
  ASSERT_NE(loop, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(loop->volume(), loudness, 1e-3);
    c.hold(true);
    simulation_.Step(2);
    EXPECT_EQ(loop->volume(), 0);
    simulation_.Step(30);
    EXPECT_EQ(loop->volume(), 0) << "and stays so";
    c.hold(false);
    simulation_.Step(2);
    EXPECT_NEAR(loop->volume(), loudness, 1e-3);
  }
  EXPECT_FALSE(test::RunPlayer::dead());
}

// After the snake's kill the run pauses under the revive dialog, the snake still crawling its long line: the
// loop is not heard under the dialog.
TEST_F(SnakeContactTest, TheCrawlLoopIsNotHeardUnderTheReviveDialog) {
  engine::GameObject* brick = snake->lines.front().firstBrick.get();
  snake->RemoveWithEffect(false);
  std::vector<int> gaps(25, 0);
  for (const std::size_t k : {0u, 1u, 2u, 3u, 4u, 24u}) gaps[k] = 1;
  snake = SnakeController::Add({SnakeLine(brick, gaps, {1, 0})});
  ASSERT_NE(snake, nullptr);
  ASSERT_TRUE(simulation_.RunUntil(test::RunPlayer::dead, 2));
  ASSERT_TRUE(simulation_.RunUntil([] { return driver().gamePaused(); }, 3));
  simulation_.Step(3);
  ASSERT_FALSE(snake->removed());
  const engine::AudioSource* loop = snake->moveAudioSource.get();
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->volume(), 0);
}

// A snake crawling two rows above the standing climber, seen through the game's camera once its body fills
// all five openings: green in each of them.
TEST_F(SnakeContactTest, TheBodyIsDrawnInItsOpenings) {
  const float t = tile();
  const Vec2 first = player().transform().position() + Vec2{-3 * t, 2 * t};
  SnakeController* above = SnakeAbove(first);
  ASSERT_NE(above, nullptr);
  simulation_.Run(1.6);
  ASSERT_FALSE(above->removed());
  ASSERT_FALSE(test::RunPlayer::dead());
  const test::Screenshot picture = simulation_.Screenshot();
  if (const char* folder = std::getenv("CINDER_SCREENSHOTS")) {
    picture.Save(std::filesystem::path(folder) / "snake.png");
  }
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  for (int k = 0; k < 5; ++k) {
    const unsigned rgb =
        picture.At(camera->WorldToScreenPoint(first + Vec2{(static_cast<float>(k) + 1) * t, 0}));
    EXPECT_TRUE(Green(rgb)) << "opening " << k << ": " << std::hex << rgb;
  }
}

// The same snake caught with its head, then its tail, half way through the middle opening: the body shows up
// to the head and from the tail on, and nothing beyond them.
TEST_F(SnakeContactTest, TheBodyEndsAtItsHeadAndItsTail) {
  const float t = tile();
  const Vec2 first = player().transform().position() + Vec2{-3 * t, 2 * t};
  SnakeController* above = SnakeAbove(first);
  ASSERT_NE(above, nullptr);
  const Vec2 root = first + Vec2{t / 2, 0};
  const struct {
    const char* name;
    double at;  // seconds after the placing: the head at 2.5 tiles, then the tail
    bool head;
  } moments[] = {{"head", 1 + 2.5 * t / 1.67, true}, {"tail", 1 + 25.5 * t / 1.67, false}};
  double now = 0;
  for (const auto& m : moments) {
    SCOPED_TRACE(m.name);
    simulation_.Run(m.at - now);
    now = m.at;
    ASSERT_FALSE(above->removed());
    ASSERT_FALSE(test::RunPlayer::dead());
    const float end = m.head ? above->path : above->path - above->sWidth;
    ASSERT_GT(end, 2 * t);
    ASSERT_LT(end, 3 * t) << "in the middle opening";
    const test::Screenshot picture = simulation_.Screenshot();
    if (const char* folder = std::getenv("CINDER_SCREENSHOTS")) {
      picture.Save(std::filesystem::path(folder) / (std::string("snake_") + m.name + ".png"));
    }
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float inside = m.head ? -1.0f : 1.0f;  // the body's side of its end
    for (const float from : {0.2f, 0.5f, 1.5f}) {
      SCOPED_TRACE(testing::Message() << from << " tiles from the end");
      EXPECT_TRUE(Green(picture.At(camera->WorldToScreenPoint(root + Vec2{end + inside * from * t, 0}))));
      EXPECT_FALSE(Green(picture.At(camera->WorldToScreenPoint(root + Vec2{end - inside * from * t, 0}))));
    }
  }
}

}  // namespace
}  // namespace game
