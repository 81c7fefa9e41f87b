/*
 * Checks text from line breaking to finished pixels. Most measurements go through InkOf, which
 * changes the fixture's label, steps a frame and returns the box around what was drawn; the
 * wrapping test asks TextLayout directly, and the scaling tests compare pictures. Label sizes are
 * in canvas units and ink is in pixels, 4 to a unit, so the usual size of 16 is 64 pixels on the
 * screen.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/backend/offscreen.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/builders.h"
#include "engine/ui/fonts.h"
#include "engine/ui/utf8.h"
#include "tests/support/matchers.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

constexpr std::string_view kLatin = "Fonts/ql_pxl_01-Regular";
constexpr std::string_view kCjk = "Fonts/SimHei-Regular";
constexpr std::string_view kKorean = "Fonts/bm_hanna_old-Regular";
constexpr float kSize = 16;
constexpr float kSizeOnScreen = kSize * test::Stage::kZoom;

class TextTest : public testing::Test, public test::Stage {
 protected:
  // The text and font stay on the label afterwards, so a preferred size read next belongs to the
  // text measured last. Leaving out the font switches back to the Latin one.
  Rect InkOf(std::string_view text, std::string_view font = kLatin) {
    label.setText(text);
    label.setFont(Service<Fonts>().Load(font));
    return NextFrame().InkBounds();
  }

  // The canvas belongs to the Stage base, which is built before this member.
  Text& label = AddText(canvas, "label", "", kSize);
};

TEST_F(TextTest, InEveryFontTheInkIsCentredAndKeepsToABoxHalfASizeLowerThanTheLine) {
  const struct {
    std::string_view font, plain, tall;
  } cases[] = {
      {kLatin, "HELM", "ÉÅÑÇQЙЩД"}, {kCjk, "国語爬楼", "最高のプレイ"}, {kKorean, "한국어를", "뷁똠 GO"}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.plain);
    const Rect plain = InkOf(one.plain, one.font);
    EXPECT_THAT(plain.center(), test::IsNear(OnScreen({}), 0.05f * kSizeOnScreen));
    EXPECT_NEAR(plain.height, 0.7f * kSizeOnScreen, 0.1f * kSizeOnScreen);
    EXPECT_NEAR(plain.width, label.preferredWidth() * kZoom, 0.12f * kSizeOnScreen);

    const Rect tall = InkOf(one.tall, one.font);
    // Half the line's height after taking off half a font size, so the ink may reach this far
    // above and below the middle.
    const float reach = (label.preferredHeight() - kSize / 2) / 2;
    EXPECT_GE(tall.y, OnScreen({0, -reach}).y);
    EXPECT_LE(tall.max().y, OnScreen({0, reach}).y);
    EXPECT_LE(tall.height, 0.64f * label.preferredHeight() * kZoom + 1) << "close lines would collide";
  }
}

TEST_F(TextTest, LinesAreAlignedInTheRectangleAndSpacedByTheFactor) {
  // A fitted rectangle would shrink to the text and leave no room to align it in.
  label.setFitsRect(false);
  label.rectTransform().setSizeDelta({100, 10});
  label.alignment = Text::Alignment::Left;
  const Rect left = InkOf("HH");
  EXPECT_NEAR(left.x, OnScreen({-50, 0}).x, 5);
  label.alignment = Text::Alignment::Right;
  EXPECT_NEAR(InkOf("HH").max().x, OnScreen({50, 0}).x, 5);

  const float oneLine = label.preferredHeight();
  label.setLineSpacing(0.75f);
  // The carriage return and line feed make one break, so there are three lines with an empty one
  // in the middle: 1 + 2 * 0.75 = 2.5 line heights.
  const Rect three = InkOf("H\r\n\nHH");
  EXPECT_FLOAT_EQ(label.preferredHeight(), 2.5f * oneLine);
  // From the first line to the last it is two spacings of 0.75, so the ink grows by 1.5 line
  // heights.
  EXPECT_NEAR(three.height, left.height + 1.5f * oneLine * kZoom, 1);
  EXPECT_NEAR(three.center().y, left.center().y, 1);
  EXPECT_NEAR(three.width, left.width, 1);
}

TEST_F(TextTest, WrappingBreaksAtSpacesAndBetweenChineseCharacters) {
  const struct {
    // The width of widest, laid out on one line, is the limit that text is then wrapped to.
    std::string_view text, widest;
    std::vector<std::u32string> lines;
  } cases[] = {
      {"ONE TWO  THREE", "ONE TWO", {U"ONE TWO", U"THREE"}},
      {"A UNBREAKABLE", "UNBRE", {U"A", U"UNBRE", U"AKABL", U"E"}},
      {"GO ON !", "GO ON", {U"GO", U"ON !"}},
      {"请阅读。《隐私》", "请阅读", {U"请阅", U"读。", U"《隐", U"私》"}},
      {"계속 올라가요", "계속 올라가", {U"계속", U"올라가요"}},
      {"AB\n", "", {U"A", U"B", U""}},
      {"", "A", {U""}},
  };
  const Font& font = Service<Fonts>().defaultFont();
  for (const auto& one : cases) {
    TextLayout layout;
    layout.Build(one.widest, font, 100);
    layout.Build(one.text, font, layout.width());
    std::vector<std::u32string> lines;
    for (const TextLayout::Line& line : layout.lines()) {
      lines.emplace_back();
      for (const TextLayout::Glyph& glyph : layout.GlyphsOf(line)) lines.back() += glyph.character;
    }
    EXPECT_EQ(lines, one.lines) << one.text;
  }
}

TEST_F(TextTest, AFittedRectangleFollowsEveryChangeAtOnce) {
  const RectTransform& box = label.rectTransform();
  label.setText("AB");
  const Vec2 size = box.sizeDelta();
  label.setText("AB CD");
  // Five characters against two of the same width make 2.5 times the width.
  EXPECT_THAT(box.sizeDelta(), test::IsNear(size * Vec2{2.5f, 1}));
  label.setFontSize(2 * kSize);
  EXPECT_THAT(box.sizeDelta(), test::IsNear(size * Vec2{5, 2}));
  label.setFont(Service<Fonts>().Load(kCjk));
  EXPECT_GT(std::abs(box.sizeDelta().x - 5 * size.x), 1);

  label.setWraps(true);
  label.rectTransform().setSizeDelta({50, 0});
  // When wrapping, the given width stays and the height is fitted: two lines at twice the first
  // font size make 4 of the first heights.
  EXPECT_THAT(box.sizeDelta(), test::IsNear({50, 4 * size.y}));
}

TEST_F(TextTest, AListenerThatWakesAfterTheTextStillLearnsItsSizeBeforeTheFrameIsDrawn) {
  struct Listener : Component {
    // The width stays 0 unless a notice arrives, so a missed one shows in the comparison.
    void OnRectSizeChanged() override { width = GetComponent<RectTransform>()->rect().width; }
    float width = 0;
  };
  GameObject& design = NewTemplate("caption");
  AddText(design, "text", "READY", kSize).gameObject().AddComponent<Listener>();
  const GameObject& caption = Instantiate(design, &canvas.transform());
  Step();
  EXPECT_EQ(caption.GetComponentInChildren<Listener>()->width,
            caption.GetComponentInChildren<Text>()->preferredWidth());
}

// A picture in the line, as a coin before a price, leaves room before the character after it, upright and
// turned as on the prize wheel.
TEST_F(TextTest, AnInlinePictureKeepsClearOfTheNextCharacter) {
  label.setInlinePictures({{U'@', MakeSprite(1, {test::rgb::kRed})}});
  label.setText("@2");
  for (const float degrees : {0.0f, 30.0f, 67.5f, 90.0f}) {
    SCOPED_TRACE(degrees);
    label.transform().setLocalRotation(degrees);
    const test::Screenshot shot = NextFrame();
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // The direction in which the text runs. The dot product with it tells how far along the line a
    // pixel lies, at whatever angle.
    const Vec2 along{std::cos(radians), std::sin(radians)};
    float pictureEnd = -1e9f;
    float textStart = 1e9f;
    // Starts at pixel centres; At cuts the half off again.
    for (float y = 0.5f; y < kScreenSize.y; ++y) {
      for (float x = 0.5f; x < kScreenSize.x; ++x) {
        const unsigned color = shot.At({x, y});
        const float reach = Dot(Vec2{x, y}, along);
        if (color == test::rgb::kRed) pictureEnd = std::max(pictureEnd, reach);
        if (color != test::rgb::kBlack && color != test::rgb::kRed) textStart = std::min(textStart, reach);
      }
    }
    EXPECT_GE(textStart - pictureEnd, 0.08f * kSizeOnScreen);
  }
}

TEST_F(TextTest, WhatAFontLacksComesFromAnotherOrShowsAsAReplacement) {
  // The borrowed glyphs must match in size and place, as the ink boxes are compared whole.
  EXPECT_EQ(InkOf("隐私", kLatin), InkOf("隐私", kCjk));
  // The byte ff cannot occur in UTF-8, and the second character is one that no font here provides;
  // both turn into the replacement character.
  EXPECT_EQ(InkOf("A\xff\U0010FFFDz"), InkOf("A\uFFFD\uFFFDz"));
}

TEST_F(TextTest, TextIsRasterisedAtItsSizeOnTheOutputWhateverScalesLeadThere) {
  InkOf("Sharp 语");
  const Picture plain = Service<Renderer>().Screenshot();
  label.setFontSize(8 * kSize);
  // 8 times the font size at 1/8 of the scale comes out at the same size, so the pixels must be
  // identical.
  label.transform().setLocalScale({0.125f, 0.125f});
  Step();
  EXPECT_TRUE(Service<Renderer>().Screenshot().rgba == plain.rgba);

  // Now the text is half as large but painted on an output twice the size. The two pictures differ
  // in dimensions, so their white pixels are counted instead.
  label.transform().setLocalScale({0.0625f, 0.0625f});
  Step();
  Offscreen doubled(kScreenSize * 2);
  doubled.Paint({}, Service<Renderer>().ui());
  EXPECT_EQ(test::Screenshot(doubled.picture()).Count(test::rgb::kWhite),
            test::Screenshot(plain).Count(test::rgb::kWhite));
}

TEST_F(TextTest, AZoomThatOverflowsTheGlyphCacheLeavesTextIntact) {
  std::string alphabet;
  for (char letter = '0'; letter <= 'z'; ++letter) alphabet += letter;
  label.setText(alphabet);
  label.setLineSpacing(0.1f);  // so that all of it stays on the screen
  label.setWraps(true);
  label.rectTransform().setSizeDelta({50, 0});

  Offscreen output;
  const auto paintAt = [&](float scale) {
    label.transform().setLocalScale({scale, scale});
    // The new scale reaches the renderer's UI with a step, so painting has to wait for it.
    Step();
    output.Paint({}, Service<Renderer>().ui());
    return output.picture();
  };
  const Picture before = paintAt(1);
  // Grows by 1.5 percent up to 2 and by half after that, so that glyphs are wanted at dozens of
  // sizes; back at 1 the picture must equal the first.
  for (float scale = 1; scale < 60; scale *= scale < 2 ? 1.015f : 1.5f) paintAt(scale);
  EXPECT_TRUE(paintAt(1).rgba == before.rgba);
}

TEST(Utf8Test, ToUpperKnowsOurScriptsAndSurvivesBadBytes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"level {0}!", "LEVEL {0}!"},
      {"déjà œuf ñ ÿ ação", "DÉJÀ ŒUF Ñ Ÿ AÇÃO"},
      {"größe", "GRÖSSE"},
      {"ещё этап", "ЕЩЁ ЭТАП"},
      {"中文 かな 한글 😀", "中文 かな 한글 😀"},
      {"a\xffz\xe4\xb8", "A\uFFFDZ\uFFFD\uFFFD"},
      {"", ""},
  };
  for (const auto& [text, upper] : cases) EXPECT_EQ(ToUpper(text), upper);
}

}  // namespace
}  // namespace engine
