/*
 * Checks the visual side of the game: flip-book effects, wind streaks, gates and the lava drawn
 * over the view. Most tests are tables of moments: each row gives a time and the state expected
 * then, and the simulation is stepped there in small fixed frames so that the result can be worked
 * out by hand. Pooled effects are examined through their removed state, interface effects through
 * handles that turn empty once the object is destroyed. The last test starts a whole run and reads
 * pixels from a screenshot.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "gameplay/objects/gates_controller.h"
#include "gameplay/objects/sprite_effect.h"
#include "gameplay/objects/wind_controller.h"
#include "gameplay/objects/wind_particle_controller.h"
#include "gameplay/run/lava_material.h"
#include "gameplay/run/screen_after_effect.h"
#include "tests/gameplay/hazard_fixture.h"
#include "tests/gameplay/run_fixture.h"
#include "tests/support/screenshot.h"

namespace game {
namespace {

using engine::Color;
using testing::FloatNear;

class EffectsTest : public HazardFixture {
 protected:
  EffectsTest() { Init(0); }

  // A four-frame flip-book at 20 frames a second: its last frame shows from 0.15 s to 0.2 s.
  SpriteEffect& PlaceEffect(float lifetime, bool looped) {
    engine::GameObject& effectTemplate = engine::NewTemplate("effect");
    effectTemplate.AddComponent<engine::SpriteRenderer>();
    auto& effect = effectTemplate.AddComponent<SpriteEffect>();
    // Blank sprites are enough here, as the tests look only at the frame's index.
    effect.sprites.resize(4);
    // A lifetime of zero lets the effect end with its last frame; a positive one keeps it until
    // the time is up.
    effect.destroyTimeAfterStart = lifetime;
    effect.looped = looped;
    SpriteEffect& placed = Place<SpriteEffect>(effectTemplate, At(0, 0));
    placed.Reset();
    return placed;
  }

  // The added half rounds to the nearest whole frame. Without it a quotient such as 11.999 would
  // be cut to 11 and the run would end a frame early.
  void Run(double seconds, double frame = 0.01) { sim.Step(static_cast<int>(seconds / frame + 0.5), frame); }
};

TEST_F(EffectsTest, FlipBookEndsWithItsLastFrameOrWaitsOutItsLifetime) {
  // Each picture lasts 0.05 s and the whole book 0.2 s. At 0.12 s the index is therefore 2, and a
  // loop at 0.37 s is 0.17 s into its second round, on index 3.
  const struct {
    float lifetime;
    bool looped;
    double at;
    bool live;
    bool shown;
    int frame;
  } cases[] = {
      {0, false, 0.12, true, true, 2},      // on its third frame
      {0, false, 0.18, true, true, 3},      // the last frame
      {0, false, 0.22, false, false, 3},    // back in the pool right after it
      {0.5f, false, 0.22, true, false, 3},  // hidden, waiting for its lifetime
      {0.5f, false, 0.45, true, false, 3},
      {0.5f, false, 0.55, false, false, 3},
      {0.5f, true, 0.22, true, true, 0},  // a loop starts over
      {0.5f, true, 0.37, true, true, 3},
      {0.5f, true, 0.55, false, true, 2},  // the lifetime ends a loop anywhere
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "lifetime " << c.lifetime << " looped " << c.looped << " at " << c.at);
    SpriteEffect& effect = PlaceEffect(c.lifetime, c.looped);
    EXPECT_EQ(effect.frameIndex, 0);
    EXPECT_FLOAT_EQ(effect.updateSpriteTimeout, 0.05f);
    EXPECT_EQ(effect.destroyAtEnd, c.lifetime == 0);
    Run(c.at);
    EXPECT_EQ(!effect.removed(), c.live);
    // For rows where the effect is already gone, the shown and frame columns are not checked.
    if (c.live) {
      EXPECT_EQ(effect.GetComponent<engine::SpriteRenderer>()->enabled(), c.shown);
      EXPECT_EQ(effect.frameIndex, c.frame);
    }
    // Clears the pool's objects away, so the next row starts with no effect from this one still
    // running.
    pool().ReturnAllObjects();
  }
}

TEST_F(EffectsTest, PlacingAnEffectAgainStartsItOver) {
  SpriteEffect& effect = PlaceEffect(0.5f, false);
  // Past the end of the book at 0.2 s but within the lifetime of 0.5 s, so the effect is hidden
  // and still alive.
  Run(0.3);
  ASSERT_FALSE(effect.GetComponent<engine::SpriteRenderer>()->enabled());
  // Reset alone must undo everything: the index, the hidden picture and the part of the lifetime
  // already used up.
  effect.Reset();
  EXPECT_EQ(effect.frameIndex, 0);
  EXPECT_TRUE(effect.GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FLOAT_EQ(effect.destroyTimer, 0.5f);
}

// A four-frame flip-book on the interface: an image, no renderer and no pool. Its frames differ in width, so
// the image tells which one shows.
class InterfaceEffectTest : public EffectsTest {
 protected:
  SpriteEffect& MakeEffect(float lifetime, bool looped) {
    engine::GameObject& effectTemplate = engine::NewTemplate("ui effect");
    effectTemplate.AddComponent<engine::Image>();
    auto& effect = effectTemplate.AddComponent<SpriteEffect>();
    for (int i = 0; i < 4; ++i) {
      engine::Sprite frame;
      // Widths 1 to 4 for frames 0 to 3, which shownFrame turns back into an index.
      frame.rect = {0, 0, static_cast<float>(i + 1), 1};
      effect.sprites.push_back(frame);
    }
    effect.destroyTimeAfterStart = lifetime;
    effect.looped = looped;
    // Made directly and not through the pool, so its end is a real destruction, which the handles
    // can show.
    engine::GameObject& object = engine::Instantiate(effectTemplate);
    live = &object;
    image = object.GetComponent<engine::Image>();
    return *object.GetComponent<SpriteEffect>();
  }

  // Reads the image and not the effect's own index, so it proves that the frame really reached the
  // screen element.
  int shownFrame() const { return static_cast<int>(image->sprite.rect.width) - 1; }

  // Turns empty when the object is destroyed; the tests use it to tell whether the effect still
  // exists.
  engine::Handle<engine::GameObject> live;
  engine::Handle<engine::Image> image;
};

TEST_F(InterfaceEffectTest, ShowsItsFramesOnItsImageAndIsDestroyedAtItsEnd) {
  const struct {
    float lifetime;
    bool looped;
    double at;
    bool live;
    bool shown;
    int frame;
  } cases[] = {
      {0, false, 0.02, true, true, 0},     {0, false, 0.12, true, true, 2},
      {0, false, 0.18, true, true, 3},     {0, false, 0.23, false, false, 3},  // gone after its last frame
      {0.5f, false, 0.23, true, false, 3},  // hidden, waiting for its lifetime
      {0.5f, false, 0.45, true, false, 3}, {0.5f, false, 0.55, false, false, 3},
      {0.5f, true, 0.23, true, true, 0},                                        // a loop starts over
      {0.5f, true, 0.38, true, true, 3},   {0.5f, true, 0.55, false, true, 2},  // the lifetime ends a loop
      {0, true, 1.13, true, true, 2},                                           // a loop without one goes on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "lifetime " << c.lifetime << " looped " << c.looped << " at " << c.at);
    MakeEffect(c.lifetime, c.looped);
    Run(c.at);
    // Asserted before the image is used, because a destroyed object leaves nothing to read from.
    ASSERT_EQ(live.get() != nullptr, c.live);
    if (c.live) {
      EXPECT_EQ(image->enabled(), c.shown);
      EXPECT_EQ(shownFrame(), c.frame);
      // The rows that loop or wait are still alive at this point and have to be removed by hand
      // before the next one.
      engine::Destroy(*live);
      sim.Step();
    }
  }
}

TEST_F(InterfaceEffectTest, IsDestroyedWhenSwitchedOff) {
  for (const bool wholeObject : {true, false}) {
    SCOPED_TRACE(wholeObject ? "its object" : "the effect");
    // A loop without a lifetime never ends by itself, so only the switching off can be what
    // destroys it.
    SpriteEffect& effect = MakeEffect(0, true);
    Run(0.1);
    ASSERT_TRUE(live);
    if (wholeObject) {
      live->SetActive(false);
    } else {
      effect.setEnabled(false);
    }
    sim.Step();
    EXPECT_FALSE(live);
  }
}

class WindTest : public EffectsTest {
 protected:
  WindTest() { MakeWind(); }

  // A fresh wind, still; it starts on the next frame.
  void MakeWind() {
    // An earlier wind is switched off so that only the new one goes on emitting.
    if (wind) wind->gameObject().SetActive(false);
    engine::GameObject& object = engine::NewObject("wind");
    object.transform().SetParent(&loader->transform(), false);
    wind = object.AddComponent<WindController>();
    // Set before the first frame, as the wind starts only then and needs the template for its
    // streaks.
    wind->particleTemplate = engine::Template(BuildWindParticleTemplate);
    wind->setSpeed(0);
  }

  std::vector<WindParticleController*> Streaks() const {
    std::vector<WindParticleController*> found;
    for (engine::Transform* child : wind->transform().children()) {
      auto* streak = child->gameObject().GetComponent<WindParticleController>();
      // Streaks that have gone back may still hang under the wind, so they are left out by their
      // state and not by their parent.
      if (streak && !streak->removed()) found.push_back(streak);
    }
    return found;
  }

  engine::Handle<WindController> wind;
};

TEST_F(WindTest, EmitsTwentyStreaksASecondAndCatchesUpInLongFrames) {
  // Streaks live at least 0.3 s, so none has gone back yet.
  const struct {
    double frame;
    int frames;
    // One streak is due every 0.05 s and the remainder carries over. A frame of 0.08 s gives one
    // and keeps 0.03; the next reaches 0.11 and gives two, three in all. Every way of filling 0.24
    // s gives four.
    std::size_t streaks;
  } cases[] = {{0.016, 15, 4}, {0.08, 1, 1}, {0.08, 2, 3}, {0.08, 3, 4}, {0.12, 2, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.frame << " s");
    MakeWind();
    // A frame of zero length starts the wind without using up any of the time being measured.
    sim.Step(1, 0);  // the wind starts
    sim.Step(c.frames, c.frame);
    EXPECT_EQ(Streaks().size(), c.streaks);
  }
}

TEST_F(WindTest, StreaksStartOnTheSideTheWindComesFrom) {
  // Streaks spread evenly to both sides of the wind's centre, so a width of 1.2 allows 0.6 either
  // way.
  wind->setWidth(1.2f);
  for (float direction : {-1.0f, 1.0f}) {
    SCOPED_TRACE(direction);
    wind->setDirectionY(direction);
    pool().ReturnAllObjects();
    // A quarter of a second, shorter than the shortest life of a streak, so those emitted are
    // still there to look at.
    sim.Step(20, 0.0125);
    const auto streaks = Streaks();
    // Without this an empty list would pass, since the loop below would check nothing.
    ASSERT_FALSE(streaks.empty());
    for (WindParticleController* streak : streaks) {
      const engine::Vec2 at = streak->transform().localPosition();
      EXPECT_LE(std::abs(at.x), 0.6f);
      EXPECT_EQ(streak->directionY, direction);
      if (direction < 0) {  // a zone change blows down: from above
        EXPECT_THAT(at.y, testing::AllOf(testing::Ge(0.0f), testing::Le(1.42f)));
      } else {  // the bonus run blows up: from below
        EXPECT_THAT(at.y, testing::AllOf(testing::Ge(-1.42f), testing::Le(0.0f)));
      }
    }
  }
}

TEST_F(WindTest, StreakStretchesFadesInThenShrinksOutAndGoesBack) {
  // The fixture's wind is switched off, leaving a single streak whose values are set by hand.
  wind->gameObject().SetActive(false);
  auto& streak = Place<WindParticleController>(engine::Template(BuildWindParticleTemplate), At(0, 0));
  streak.speed = 2;
  streak.directionY = -1;
  streak.Reset();
  EXPECT_EQ(streak.pColor, run->wallColor().WithAlpha(0));
  EXPECT_THAT(streak.scaleMax, testing::AllOf(testing::Ge(10.0f), testing::Le(20.0f)));
  // The greatest length is drawn between 10 and 20 at each reset; fixing it at 10 makes the table
  // below predictable.
  streak.scaleMax = 10;
  // The length starts at 1 and gains 1.6 a step: 5.8 after three, 9 after five, 10.6 after six.
  // That passes the maximum of 10, so growth turns and by step twelve it is back at 1. The alpha
  // gains 0.06 a step up to 0.3 and then loses 0.04.
  const struct {
    int steps;  // physics steps of 0.02 s since the reset
    float length;
    float alpha;
    float growing;
  } cases[] = {
      {3, 5.8f, 0.18f, 1}, {5, 9, 0.3f, 1}, {6, 10.6f, 0.26f, -1}, {8, 7.4f, 0.18f, -1}, {12, 1, 0.02f, -1},
  };
  int done = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    // The steps in the table count from the reset, so only the difference to the previous row is
    // run.
    sim.Step(c.steps - done, kStep);
    done = c.steps;
    EXPECT_THAT(streak.pScale.y, FloatNear(c.length, 1e-3f));
    EXPECT_THAT(streak.pColor.a, FloatNear(c.alpha, 1e-4f));
    EXPECT_EQ(streak.scaleDirection, c.growing);
    // A speed of 2 over steps of 0.02 s moves it 0.04 units down each time, whatever its length
    // does.
    EXPECT_THAT(streak.transform().localPosition().y, FloatNear(-0.04f * c.steps, 1e-4f));
    EXPECT_FALSE(streak.removed());
  }
  // The thirteenth step would take both length and alpha below zero, which is when the streak goes
  // back.
  sim.Step(1, kStep);
  EXPECT_TRUE(streak.removed());
}

TEST_F(WindTest, PausedRunHoldsTheWind) {
  run->gamePaused = true;
  // At twenty a second, 0.6 s would have been time for twelve streaks.
  sim.Step(30, 0.02);
  EXPECT_TRUE(Streaks().empty());
}

class GatesTest : public testing::Test {
 protected:
  GatesTest() {
    engine::GameObject& object = engine::NewObject("gates");
    BuildGates(object);
    gates = object.GetComponent<GatesController>();
  }

  // The gates and both torches, the three pictures that must share colour and opacity.
  std::vector<engine::SpriteRenderer*> Pictures() const {
    return {gates->gates->GetComponent<engine::SpriteRenderer>(),
            gates->torch1->GetComponent<engine::SpriteRenderer>(),
            gates->torch2->GetComponent<engine::SpriteRenderer>()};
  }

  // As a member it exists before the constructor's body runs, so the simulation is there when the
  // gates are created.
  test::Simulation sim;
  engine::Handle<GatesController> gates;
};

TEST_F(GatesTest, TorchesFlickerAndGatesCloseOnceToTheirLastFrame) {
  ASSERT_EQ(gates->sprites.size(), 8u);
  ASSERT_EQ(gates->spritesTorch.size(), 4u);
  // Torches change every 0.1 s and go round: at 1.325 s they are at 13, which is 1 of 4. The gates
  // are told to close at 1.05 s and change every 0.05 s, so at 1.325 s they show frame 5; by 1.525
  // s they would be at 9 but stay on 7, the last.
  const struct {
    double at;  // seconds since the start, in frames of 0.01 s
    bool close;
    int torch;
    int gatesFrame;
  } cases[] = {
      {0.25, false, 2, 0}, {0.45, false, 0, 0}, {1.05, false, 2, 0},  // open until told
      {1.175, true, 3, 2}, {1.325, true, 1, 5}, {1.525, true, 3, 7},  // 20 frames a second
      {3.05, true, 2, 7},                                             // and stays shut
  };
  sim.Step(1, 0);
  double now = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    // Called again on every later row while the gates are already closing, and it must not start
    // them over: restarted at 1.175 s, they would be around frame 3 at 1.325 s instead of 5.
    if (c.close) gates->PlayCloseAnimation();
    sim.Step(static_cast<int>((c.at - now) / 0.01 + 0.5), 0.01);
    now = c.at;
    EXPECT_EQ(gates->spriteIndex, c.torch);
    EXPECT_EQ(gates->gatesSpriteIndex, c.gatesFrame);
  }
}

TEST_F(GatesTest, ColourKeepsTheFaintAlphaAndOpacityKeepsTheColour) {
  for (auto* picture : Pictures()) EXPECT_EQ(picture->color(), Color::White().WithAlpha(70.0f / 255));
  const Color red = Color::Hex(0xf0382b);
  gates->setColor(red);
  // The red passed in is opaque, yet the pictures keep their faint alpha: a colour changes only
  // the hue, and only setOpacity changes the alpha.
  for (auto* picture : Pictures()) EXPECT_EQ(picture->color(), red.WithAlpha(70.0f / 255));
  gates->setOpacity(1);
  for (auto* picture : Pictures()) EXPECT_EQ(picture->color(), red);
  EXPECT_EQ(gates->opacity(), 1);
}

class LavaPassTest : public testing::Test {
 protected:
  LavaPassTest() {
    engine::GameObject& object = engine::NewObject("camera");
    // The camera gets its size before the pass is added, since the first test expects the pass to
    // know it without a single frame having run.
    object.AddComponent<engine::Camera>().orthographicSize = kHalfHeight;
    pass = object.AddComponent<ScreenAfterEffect>();
  }

  static constexpr float kHalfHeight = 1.4f;
  test::Simulation sim;
  engine::Handle<ScreenAfterEffect> pass;
};

TEST_F(LavaPassTest, ShareOfTheViewBelowTheSurface) {
  EXPECT_FLOAT_EQ(pass->cameraSize, kHalfHeight);
  EXPECT_FLOAT_EQ(pass->cameraHeight, 2 * kHalfHeight);
  // The share is (height + 1.4) / 2.8, held between 0 and 1: a surface 0.7 below the camera's
  // centre gives 0.7 / 2.8 = 0.25, and one far outside the view gives all or nothing.
  const struct {
    float lavaHeight;  // the surface relative to the camera
    float share;
  } cases[] = {{-5, 0},       {-kHalfHeight, 0}, {-0.7f, 0.25f}, {0, 0.5f},
               {0.7f, 0.75f}, {kHalfHeight, 1},  {5, 1}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(pass->ShareBelow(c.lavaHeight), c.share) << c.lavaHeight;
}

TEST_F(LavaPassTest, MaterialPaintsOnlyTheShareBelowTheSurface) {
  const engine::Rect screen{0, 0, 540, 960};
  const Color lava = Color::Hex(0xff7a1f);
  const struct {
    float share;
    std::size_t shapes;
  } cases[] = {{0, 0}, {0.5f, 1}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.share);
    LavaMaterial material;
    material.SetFloat("_lavaHeight", c.share);
    material.SetColor("_lavaColor", lava);
    material.SetFloat("_other", 0.9f);  // names it does not know change nothing
    EXPECT_EQ(material.lavaHeight(), c.share);
    engine::DrawList image;
    material.Draw(image, screen);
    ASSERT_EQ(image.commands().size(), c.shapes);
    // With no share nothing is drawn, so there is no first command to look into.
    if (c.shapes == 0) continue;
    const auto& shape = std::get<engine::DrawList::Shape>(image.commands()[0]);
    EXPECT_EQ(shape.color, lava);
    // No texture, so the area is filled with the plain lava colour.
    EXPECT_EQ(shape.texture, nullptr);
  }
}

TEST_F(LavaPassTest, WithoutARunThePictureIsLeftAlone) {
  sim.Step(2);
  // Counted with the pass enabled, then compared with a frame in which it is off. Equal numbers
  // mean the pass added nothing of its own.
  const std::size_t drawn = engine::Service<engine::Renderer>().world().commands().size();
  pass->setEnabled(false);
  sim.Step(1);
  EXPECT_EQ(engine::Service<engine::Renderer>().world().commands().size(), drawn);
}

// A story run with rising lava, seen through the game's own camera: below the surface the whole width of
// the view is the lava colour, over the walls and the climber alike; above it the maze shows.
class LavaPassPictureTest : public test::RunFixture {};

TEST_F(LavaPassPictureTest, TheViewBelowTheSurfaceIsLavaAcrossItsWholeWidth) {
  Start();
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const auto* pass = camera->GetComponent<ScreenAfterEffect>();
  ASSERT_NE(pass, nullptr);
  driver().ActivateLava(true);  // as the first dash would
  // Waits until the lava covers more than a fifth of the view, enough rows to sample, and gives up
  // after 30 simulated seconds.
  ASSERT_TRUE(simulation_.RunUntil([&] { return pass->ShareBelow(driver().lavaHeight()) > 0.2f; }, 30));
  simulation_.Step();
  // Read again after the extra frame, because the surface has gone on rising and the picture shows
  // its latest height.
  const float share = pass->ShareBelow(driver().lavaHeight());
  const Color lava = driver().lavaColor();
  const test::Screenshot picture = simulation_.Screenshot();
  // The picture is written to disk only when this environment variable names a folder; otherwise
  // the test leaves no files.
  if (const char* folder = std::getenv("CINDER_SCREENSHOTS")) {
    picture.Save(std::filesystem::path(folder) / "lava_pass.png");
  }

  const engine::Vec2 size = engine::kScreenSize;
  // Takes one 8-bit channel out of a packed colour and scales it to 0..1: for 0xff7a1f a shift of
  // 8 gives 0x7a, that is 122 / 255 or about 0.48.
  auto channel = [](unsigned rgb, int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
  // Rows are counted from the bottom of the picture; with a share of 0.25, a screen of 960 rows
  // would have 240 under lava.
  const int lavaRows = static_cast<int>(share * size.y);
  for (const float across : {0.05f, 0.5f, 0.95f}) {
    // Fractions of the lava's own height, so the samples stay off its edge however high it has
    // risen.
    for (const float down : {0.1f, 0.5f, 0.9f}) {
      const unsigned rgb = picture.At({across * size.x, down * static_cast<float>(lavaRows)});
      SCOPED_TRACE(testing::Message() << across << ", " << down << ": " << std::hex << rgb);
      // The lava colour changes between the frame and this look at it, a little.
      EXPECT_NEAR(channel(rgb, 16), lava.r, 0.1);
      EXPECT_NEAR(channel(rgb, 8), lava.g, 0.1);
      EXPECT_NEAR(channel(rgb, 0), lava.b, 0.1);
    }
  }
  int other = 0;
  for (float x = 0; x < size.x; x += 4) {
    // At 60% of the height this row lies well above a surface that has only just passed 20%.
    const unsigned rgb = picture.At({x, size.y * 0.6f});
    // Every fourth pixel is tested on red and green together. The threshold is wide enough that
    // the lava's slight change of colour isn't taken for the maze.
    if (std::abs(channel(rgb, 16) - lava.r) + std::abs(channel(rgb, 8) - lava.g) > 0.2f) ++other;
  }
  EXPECT_GT(other, 0) << "above the surface the maze shows";
}

}  // namespace
}  // namespace game
