/*
 * Checks how rectangles, images and masks are laid out, partly by their numbers and partly by
 * counting pixels in a stepped frame. The expected pixels follow from the stage: the screen is 540
 * by 960 with its middle at (270, 480), and a canvas unit is 4 pixels, so a 10 by 10 image covers
 * 40 by 40.
 */
#include <gmock/gmock.h>

#include "engine/ui/builders.h"
#include "engine/ui/rect_mask.h"
#include "tests/support/matchers.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using namespace test::rgb;
using test::IsNear;

// Counts the notices that its object's rectangle has changed size.
struct ResizeCounter : Component {
  void OnRectSizeChanged() override { ++count; }
  int count = 0;
};

class LayoutTest : public testing::Test, public test::Stage {};

TEST_F(LayoutTest, AnchorsPivotAndSizeDeltaPlaceARectangleInItsParent) {
  const struct {
    // In the last case the anchors span 0.25 to 0.75 of 100, so the width is 50 + 4 = 54 and the
    // left edge lies at 25 + 1 = 26.
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vec2 corner, size;  // from the parent's bottom left corner
  } cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {5, -5}, {20, 10}, {45, 20}, {20, 10}},
      {{1, 1}, {1, 1}, {1, 1}, {-2, -3}, {20, 10}, {78, 47}, {20, 10}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -20}, {5, 10}, {90, 40}},
      {{0.25f, 0}, {0.75f, 0}, {0, 0}, {1, 2}, {4, 8}, {26, 2}, {54, 8}},
  };
  RectTransform& parent = AddRect(canvas, "parent", {}, {100, 60});
  // Puts the parent's origin in its bottom left corner, from which the expected corners are
  // measured.
  parent.setPivot({0, 0});
  RectTransform& box = AddRect(parent, "box");
  for (const auto& one : cases) {
    // Position and size are set before the anchors and pivot, so the later setters must leave both
    // values as they are.
    box.setAnchoredPosition(one.position);
    box.setSizeDelta(one.sizeDelta);
    box.SetAnchors(one.anchorMin, one.anchorMax);
    box.setPivot(one.pivot);
    EXPECT_THAT(box.transform().localPosition() + box.rect().min(), IsNear(one.corner));
    EXPECT_THAT(box.rect().size(), IsNear(one.size));
    EXPECT_THAT(box.offsetMin(), IsNear(one.corner - parent.rect().size() * one.anchorMin));
    EXPECT_THAT(box.offsetMax(), IsNear(one.corner + one.size - parent.rect().size() * one.anchorMax));
  }
}

TEST_F(LayoutTest, AResizeReachesDescendantsAtOnceAndOnlyRealResizesAreReported) {
  RectTransform& panel = AddRect(canvas, "panel", {}, {100, 60});
  RectTransform& inner = AddRect(panel, "inner").Stretch({5, 5});
  RectTransform& badge = AddRect(inner, "badge", {-1, -1}, {8, 8}).Pin({1, 1});
  const auto& innerResizes = inner.gameObject().AddComponent<ResizeCounter>();
  const auto& badgeResizes = badge.gameObject().AddComponent<ResizeCounter>();

  panel.setSizeDelta({120, 40});
  // Neither the repeated size nor the move below may be reported, which is why the count ends at
  // 1.
  panel.setSizeDelta({120, 40});
  panel.setAnchoredPosition({3, 3});
  EXPECT_EQ(inner.rect().size(), (Vec2{110, 30}));
  // The badge hangs 1 unit inside the top right corner: 110 / 2 - 1 = 54 and 30 / 2 - 1 = 14. It
  // moved but kept its size, so it hears nothing.
  EXPECT_EQ(badge.transform().localPosition(), (Vec2{54, 14}));
  EXPECT_EQ(innerResizes.count, 1);
  EXPECT_EQ(badgeResizes.count, 0);
}

TEST_F(LayoutTest, AScreenMadeFromATemplateFillsTheCanvasWhereverTheCameraIs) {
  GameObject& design = NewTemplate("screen");
  RectTransform::Of(design).Stretch();
  AddImage(design, "corner", {}, {}, {10, 10}).rectTransform().Pin({1, 1});
  camera.transform().setPosition({3, 40});
  Step();

  GameObject& screen = Instantiate(design);
  // The copy was made outside the canvas, so its scale and offsets are reset by hand to fill it;
  // the copy made straight under the canvas further down needs none of this.
  screen.transform().SetParent(&canvas.transform());
  screen.transform().setLocalScale({1, 1});
  RectTransform::Of(screen).setOffsetMin({});
  RectTransform::Of(screen).setOffsetMax({});
  EXPECT_EQ(NextFrame().InkBounds(), (Rect{500, 920, 40, 40}));

  Instantiate(design, &canvas.transform());
  EXPECT_EQ(NextFrame().InkBounds(), (Rect{500, 920, 40, 40}));
}

TEST_F(LayoutTest, MovingThroughTheTransformOrToAnotherParentKeepsTheAnchoredPositionTrue) {
  RectTransform& first = AddRect(canvas, "first", {-20, 0}, {40, 40});
  RectTransform& second = AddRect(canvas, "second", {30, 10}, {20, 20});
  RectTransform& box = AddRect(first, "box", {2, 3}, {4, 4}).Pin({0, 0});
  const Vec2 onScreen = ScreenCenter(box.gameObject());

  box.transform().SetParent(&second.transform());
  EXPECT_THAT(ScreenCenter(box.gameObject()), IsNear(onScreen, 0.01f));
  // The box's corner stays at (-38, -17) on the canvas, and the second parent's bottom left corner
  // is at (20, 0).
  EXPECT_THAT(box.anchoredPosition(), IsNear({-58, -17}));

  box.transform().setLocalPosition({0, 0});
  // The middle of a 20 wide parent is 10 from its corner. Growing the parent keeps that anchored
  // distance, not the local position.
  second.setSizeDelta({30, 30});
  EXPECT_THAT(box.anchoredPosition(), IsNear({10, 10}));
  box.transform().SetParent(&first.transform(), false);
  EXPECT_THAT(box.transform().localPosition(), IsNear({-10, -10}));
}

TEST_F(LayoutTest, AFilledImageShowsThatShareOfItsPictureUnsqueezed) {
  // The picture is stretched to 80 by 40 pixels, so each of its four colours covers 40 by 20, or
  // 800 pixels.
  Image& image = AddImage(canvas, "bar", MakeSprite(2, {kRed, kGreen, kBlue, kWhite}), {}, {20, 10});
  const struct {
    Image::Edge origin;
    float amount;
    Rect shown;
    int redPixels;
  } cases[] = {
      {Image::Edge::Left, 0.5f, {230, 460, 40, 40}, 800},
      {Image::Edge::Right, 0.75f, {250, 460, 60, 40}, 400},
      {Image::Edge::Bottom, 0.5f, {230, 460, 80, 20}, 0},
      {Image::Edge::Top, 0.25f, {230, 490, 80, 10}, 400},
      {Image::Edge::Left, 7, {230, 460, 80, 40}, 800},
      {Image::Edge::Left, -1, {}, 0},
  };
  for (const auto& one : cases) {
    image.fillOrigin = one.origin;
    image.fillAmount = one.amount;
    const test::Screenshot shot = NextFrame();
    EXPECT_EQ(shot.InkBounds(), one.shown);
    EXPECT_EQ(shot.Count(kRed), one.redPixels);
  }
}

TEST_F(LayoutTest, NineSlicesKeepTheirBorderUntilThereIsNoRoom) {
  const Sprite frame = MakeSprite(3, {kRed, kGreen, kRed, kGreen, kBlue, kGreen, kRed, kGreen, kRed});
  Image& panel = AddImage(canvas, "panel", frame.WithBorder(1));
  EXPECT_EQ(panel.rectTransform().sizeDelta(), (Vec2{3, 3}));

  panel.rectTransform().setSizeDelta({52, 22});
  // Each corner stays one unit, 4 by 4 pixels, while the middle stretches to 50 by 20 units.
  EXPECT_EQ(NextFrame().Count(kRed), 4 * 16);
  EXPECT_EQ(Screenshot().Count(kBlue), 200 * 80);
  // Two borders need 2 units of height and there is 1, so they must shrink and not spill over.
  panel.rectTransform().setSizeDelta({52, 1});
  EXPECT_EQ(NextFrame().InkBounds(), (Rect{166, 478, 208, 4}));
}

TEST_F(LayoutTest, DrawingFollowsTheHierarchyAndMasksConfineOnlyTheirDescendants) {
  RectTransform& window = AddRect(canvas, "window", {}, {10, 10});
  window.gameObject().AddComponent<RectMask>();
  Image& inside = AddImage(window, "inside", MakeSprite(1, {kRed}), {}, {50, 50});
  AddImage(inside, "child", MakeSprite(1, {kGreen}), {5, 0}, {4, 4});
  Image& later = AddImage(canvas, "later", MakeSprite(1, {kBlue}), {-5, 0}, {4, 4});

  // Green reaches from 3 to 7 units and the mask ends at 5, leaving 2 by 4 units, or 8 by 16
  // pixels. Blue covers as much red on the other side, but lies outside the mask's object and
  // shows whole.
  EXPECT_EQ(NextFrame().Count(kRed), 40 * 40 - 2 * 8 * 16);
  EXPECT_EQ(Screenshot().Count(kGreen), 8 * 16);
  EXPECT_EQ(Screenshot().Count(kBlue), 16 * 16);

  later.transform().SetAsFirstSibling();
  EXPECT_EQ(NextFrame().Count(kBlue), 8 * 16);
  // Disabling the image hides its own picture, not its child.
  inside.setEnabled(false);
  EXPECT_EQ(NextFrame().Count(kGreen), 8 * 16);
  // The mask is now 0.04 pixels wide; it must still clip and not count as no mask.
  window.setSizeDelta({0.01f, 10});
  EXPECT_EQ(NextFrame().Count(kGreen), 0);
}

}  // namespace
}  // namespace engine
