/*
 * Drives UI pictures through simulated time and checks what they show at chosen moments: mask
 * animations, star emitters and a flash. The fixture builds one canvas and steps a frame; a test
 * then adds its component to that canvas, advances the simulation, and reads back sprite names,
 * colours, child objects and counters. Fields that shape an emitter's start are set between adding
 * it and the next step, because that step already emits the first stars.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/graphics/sprites.h"
#include "engine/ui/builders.h"
#include "frontend/visuals/sprites_cash.h"
#include "frontend/visuals/visuals_templates.h"
#include "tests/support/log_capture.h"
#include "tests/support/simulation.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;

class VisualsTest : public testing::Test {
 protected:
  VisualsTest() {
    canvas_ = engine::NewObject("canvas");
    canvas_->AddComponent<engine::Canvas>();
    simulation_.Step();
  }

  GameObject& canvas() { return *canvas_; }

  // Declared before the handle, so it is constructed first and destroyed last.
  test::Simulation simulation_;
  engine::Handle<GameObject> canvas_;
};

// The object must carry an Image, which is dereferenced unchecked. The name is copied, so later
// frame changes leave the result alone.
std::string Shown(const UIMaskController& mask) {
  return std::string(mask.GetComponent<engine::Image>()->sprite.name);
}

TEST_F(VisualsTest, EveryMaskHasItsSixIdleFrames) {
  const test::LogCapture log;
  for (int mask = 1; mask <= 15; ++mask) {
    for (int frame = 1; frame <= 6; ++frame) {
      const std::string name = std::to_string(mask) + "_Char_idle_" + std::to_string(frame);
      EXPECT_EQ(SpritesCash::instance()->MaskSpriteByName(name).name, name);
    }
  }
  // A failed lookup logs an error with the sprite's name, as the test for mask 99 expects, so
  // silence means that all 90 lookups succeeded.
  EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST_F(VisualsTest, AMaskRestsOnItsLastFrameAndRunsThroughAllSixAtTenASecond) {
  UIMaskController& mask = AddMaskPicture(canvas(), 3);
  simulation_.Step();
  EXPECT_EQ(Shown(mask), "3_Char_idle_6");

  mask.AnimateMask(true);
  simulation_.Run(0.05);  // sampled between the changes
  std::string frames;
  // Samples fall 0.15, 0.25 and so on up to 0.75 s after the start, so seven of them cover six
  // frames and the wrap from 6 to 1.
  for (int i = 0; i < 7; ++i) {
    simulation_.Run(0.1);
    frames += std::to_string(mask.frameIndex());
  }
  EXPECT_EQ(frames, "1234561");
  EXPECT_EQ(Shown(mask), "3_Char_idle_1");

  // This ends in mid-cycle, near frame 4, so the 6 read next, with no step between, must come from
  // the stop itself. Half a second more would expose an animation still running, and the restart
  // has to count from 1 again.
  simulation_.Run(0.25);
  mask.AnimateMask(false);
  EXPECT_EQ(Shown(mask), "3_Char_idle_6") << "at once";
  simulation_.Run(0.5);
  EXPECT_EQ(Shown(mask), "3_Char_idle_6");
  mask.AnimateMask(true);
  simulation_.Run(0.1);
  EXPECT_EQ(mask.frameIndex(), 1);
}

TEST_F(VisualsTest, MaskZeroIsABlackSilhouetteAndAMissingMaskAPlaceholderWithAnError) {
  UIMaskController& mask = AddMaskPicture(canvas(), 0);
  simulation_.Step();
  const engine::Image& image = *mask.GetComponent<engine::Image>();
  EXPECT_EQ(image.sprite, mask.sp);
  EXPECT_EQ(image.color, engine::Color::Black());

  const test::LogCapture log;
  mask.setMaskIndex(99);
  EXPECT_EQ(image.sprite, SpritesCash::instance()->missingSprite);
  // The equality above would also hold if the placeholder itself were empty.
  EXPECT_TRUE(image.sprite);
  EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("99_Char_idle_6")));
}

// Stars fall on a grid of 2 over the rectangle and a quarter of it around each side.
TEST_F(VisualsTest, StarsFallOnTheGridAroundTheEmitterAndOutsideItsHole) {
  const struct {
    const char* what;
    engine::Rect hole;
    engine::Rect within;
    bool inHole;
  } cases[] = {
      {"no hole", {}, {-200, -150, 400, 300}, false},
      {"a hole in the middle", {-100, -75, 200, 150}, {-200, -150, 400, 300}, false},
      {"a hole over everything", {-300, -300, 600, 600}, {-200, -150, 400, 300}, true},
  };
  for (const auto& c : cases) {
    StarsEffectController& stars = AddStarsEffect(canvas(), {}, {400, 300});
    stars.holeRect = c.hole;
    simulation_.Step();
    // Without this count, an emitter with no children would pass the loop below unchecked.
    ASSERT_EQ(stars.liveStars(), 20) << c.what;
    for (const engine::Transform* star : stars.transform().children()) {
      const Vec2 at = engine::RectTransform::Of(star->gameObject()).anchoredPosition();
      EXPECT_TRUE(c.within.Contains(at)) << c.what;
      EXPECT_EQ(std::fmod(at.x, 2.0f), 0) << c.what;
      const bool inHole =
          at.x >= c.hole.x && at.x <= c.hole.max().x && at.y >= c.hole.y && at.y <= c.hole.max().y;
      // The bounds are inclusive, so the empty rectangle of the first case still contains the
      // point 0, 0; the width test keeps a star there from counting as in a hole.
      EXPECT_EQ(inHole && c.hole.width > 0, c.inHole) << c.what;
    }
    engine::Destroy(stars.gameObject());
  }
}

// Left open for ten minutes, an emitter must not fill the screen with stars nor keep making objects.
TEST_F(VisualsTest, StarsGoAtTheirClipsEndSoAnEmitterKeepsASteadyNumber) {
  StarsEffectController& stars = AddStarsEffect(canvas(), {}, {100, 100});
  simulation_.Step();
  EXPECT_EQ(stars.liveStars(), 20);
  EXPECT_EQ(stars.transform().children().front()->gameObject().GetComponent<engine::Image>()->color,
            stars.starsColor);
  simulation_.Run(0.35);
  EXPECT_EQ(stars.liveStars(), 23) << "one every 0.1 s after the first burst";

  // Now 1.35 s after the burst, only the stars added at 0.8, 0.9 and so on up to 1.3 s are younger
  // than 0.6 s, which makes six.
  simulation_.Run(1);
  EXPECT_EQ(stars.liveStars(), 6) << "a clip lasts 0.6 s";
  const std::size_t objects = stars.transform().children().size();
  for (int minute = 0; minute < 10; ++minute) {
    simulation_.Step(600, 0.1);
    EXPECT_LE(stars.liveStars(), stars.maxStars);
    EXPECT_EQ(stars.transform().children().size(), objects) << "stars are used again";
  }

  stars.maxStars = 3;
  // Six stars already exceed the new cap of 3, so activating again must add none, and it must not
  // remove the six either.
  stars.ActivateEmitter();
  EXPECT_EQ(stars.liveStars(), 6) << "none beyond the cap";
  stars.StopEmitter();
  simulation_.Run(1);
  EXPECT_EQ(stars.liveStars(), 0);
  EXPECT_FALSE(stars.emitting());
}

TEST_F(VisualsTest, AnEmitterStopsAfterItsTimeout) {
  StarsEffectController& stars = AddStarsEffect(canvas(), {}, {100, 100});
  // Both fields are set before the first step, so the 0.5 s run from ActivateEmitter; the checks
  // at 0.45 and 0.55 s lie on either side of the limit.
  stars.timeout = 0.5f;
  stars.activateEmitterOnStart = false;
  simulation_.Step();
  EXPECT_FALSE(stars.emitting());
  stars.ActivateEmitter();
  simulation_.Run(0.45);
  EXPECT_TRUE(stars.emitting());
  simulation_.Run(0.1);
  EXPECT_FALSE(stars.emitting());
}

TEST_F(VisualsTest, AFlashShowsEachPictureForATwentiethAndKeepsTheLast) {
  StageStarController& flash = AddStageStar(canvas());
  const engine::Image& image = *flash.GetComponent<engine::Image>();
  std::string shown;
  for (int i = 0; i < 8; ++i) {
    simulation_.Step(1, 0.05);
    // The last character is enough because the picture numbers have one digit.
    shown += std::string(image.sprite.name).back();
  }
  EXPECT_EQ(shown, "12345666");
}

}  // namespace
}  // namespace game
