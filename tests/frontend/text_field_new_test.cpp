/*
 * Checks the text label from key to pixels: which text and font it shows as the language changes,
 * how its box follows the text, and what it draws. Labels are configured as templates and then
 * instantiated, the way a screen brings them up, so a test can tell what is settled on showing
 * from what needs a frame. Language changes go through the data manager, and the labels follow
 * without being told.
 */
#include "frontend/text/text_field_new.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>

#include "data/data_manager.h"
#include "engine/ui/canvas.h"
#include "frontend/text/label.h"
#include "tests/support/log_capture.h"
#include "tests/support/matchers.h"
#include "tests/support/simulation.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using test::IsNear;

class TextFieldNewTest : public testing::Test {
 protected:
  static TextFieldNew& NewTemplate(std::string_view key, TextFontSize size = TextFontSize::Small) {
    return AddLabel(engine::NewTemplate("screen"), key, size);
  }
  // Works on a copy, so anything that must be set before the label first appears belongs on the
  // original.
  static TextFieldNew& Show(const TextFieldNew& original) {
    return *engine::Instantiate(original.gameObject()).GetComponent<TextFieldNew>();
  }
  static Vec2 BoxOf(const TextFieldNew& label) {
    return engine::RectTransform::Of(label.gameObject()).sizeDelta();
  }
  static void Speak(std::string_view language) { DataManager::Instance()->setCurrentLanguage(language); }

  test::Simulation simulation_;
};

TEST_F(TextFieldNewTest, FollowsTheLanguageInCapitalsAndCatchesUpWhenShownAgain) {
  TextFieldNew& label = Show(NewTemplate("str.title.subtitle"));
  EXPECT_EQ(label.text(), "餘燼攀登");
  const engine::Font* chinese = label.textComponent->font();

  Speak(Language::Fre);
  EXPECT_EQ(label.text(), "ÉCHAPPE À LA LAVE");
  EXPECT_NE(label.textComponent->font(), chinese);

  // An inactive label keeps the old text through a change of language and fetches the new one when
  // it is activated, without a frame in between.
  label.gameObject().SetActive(false);
  Speak(Language::Rus);
  EXPECT_EQ(label.text(), "ÉCHAPPE À LA LAVE");
  label.gameObject().SetActive(true);
  EXPECT_EQ(label.text(), "ОБГОНИ ЛАВУ");
}

TEST_F(TextFieldNewTest, APlainTextEndsTheFollowingUnlessItIsTheTextShown) {
  Speak(Language::Ita);
  TextFieldNew& label = Show(NewTemplate("str.loading"));
  TextFieldNew& ownFont = NewTemplate("str.loading");
  ownFont.doNotUbdateFont = true;
  const TextFieldNew& keepsFont = Show(ownFont);

  // Setting exactly the text on display keeps the key. The lower case version differs from it, so
  // it ends the link to the key, although it is then shown in the same capitals.
  label.setText("CARICAMENTO");
  EXPECT_EQ(label.textKey(), "str.loading");
  label.setText("caricamento");
  Speak(Language::Kor);

  EXPECT_EQ(label.text(), "CARICAMENTO");
  // Only the text stops following the language; the font is still switched to the active one. The
  // label that opted out has had none assigned, neither on showing nor on the change.
  EXPECT_EQ(label.textComponent->font(), DataManager::Instance()->activeFont());
  EXPECT_EQ(keepsFont.textComponent->font(), nullptr);
}

TEST_F(TextFieldNewTest, FormatsParametersAndKeepsItsTextForAWrongOrEmptyKey) {
  Speak(Language::Spa);
  Speak(Language::Eng);
  TextFieldNew& label = Show(NewTemplate("str.time.next.h"));
  label.SetParams({"1", "2"});
  EXPECT_EQ(label.text(), "1H 2M");
  // Without parameters the placeholders stay visible as they are.
  label.SetParams({});
  EXPECT_EQ(label.text(), "{0}H {1}M");

  const test::LogCapture log;
  // Both keys leave the text as it was, but only the unknown one is logged. The matcher accepts
  // exactly one line, so a message for the second key would fail the test.
  label.setTextKey("str.nowhere");
  label.setTextKey("str.notification.localOffer.spin.5");  // English has no third plural
  EXPECT_EQ(label.text(), "{0}H {1}M");
  EXPECT_THAT(log.lines(), testing::ElementsAre("Wrong key: str.nowhere"));
}

TEST_F(TextFieldNewTest, SizeClassesGiveTheFontSize) {
  // The last entry is a value given by number instead of by name, and it gets a size as well.
  const std::pair<TextFontSize, float> cases[] = {{TextFontSize::Small, 40},
                                                  {TextFontSize::Medium, 56},
                                                  {TextFontSize::Big, 72},
                                                  {TextFontSize::SuperSmall, 24},
                                                  {TextFontSize{4}, 6}};
  for (const auto& [size, fontSize] : cases) {
    EXPECT_EQ(Show(NewTemplate("", size)).textComponent->fontSize(), fontSize);
  }
}

TEST_F(TextFieldNewTest, OnlyTheLargerLimitShrinksTheText) {
  // Zero means no limit, and of two limits only the larger counts. For 10 and 20 that is the
  // height, so the scale is 20 / 40 = 0.5 and the width of 10 is ignored. For 300 and 310 it is
  // again the height, which already fits. Equal limits have no larger one, so 20 and 20 leave the
  // text unscaled.
  const struct {
    float maxWidth;
    float maxHeight;
    float scale;
  } cases[] = {{0, 0, 1},      {300, 0, 0.75f}, {500, 0, 1}, {0, 20, 0.5f},
               {10, 20, 0.5f}, {300, 310, 1},   {20, 20, 1}};
  TextFieldNew& label = Show(NewTemplate(""));
  label.textUnit = 1;
  label.textComponent->setFitsRect(false);
  // The box adds 5 to the width and takes 20 off the height of the text's own rectangle.
  label.textComponentTransform->setSizeDelta({395, 60});  // a box of 400 x 40
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    label.maxWidth = c.maxWidth;
    label.maxHeight = c.maxHeight;
    // Each fit starts from the unscaled text: the case after the 0.75 one is back at 1, so scales
    // do not build up.
    label.UpdateSize();
    EXPECT_THAT(BoxOf(label), IsNear(Vec2{400, 40} * c.scale));
    EXPECT_THAT(label.textComponent->transform().localScale(), IsNear({c.scale, c.scale}));
    // Half of the 5 added to the width, scaled along with the text.
    EXPECT_THAT(label.textComponentTransform->anchoredPosition(), IsNear({2.5f * c.scale, 0}));
  }
}

TEST_F(TextFieldNewTest, TheBoxIsInCanvasUnitsAndRightAsSoonAsTheLabelShows) {
  TextFieldNew& label = Show(NewTemplate("str.loading"));
  const float width = BoxOf(label).x;
  // The label's own unit applies here, and the box comes to a fifth of the text's width plus the
  // same 5.
  EXPECT_FLOAT_EQ(width, (label.textComponent->preferredWidth() + 5) * 0.2f);
  EXPECT_EQ(label.transform().localScale(), (Vec2{1, 1})) << "screens tween labels to scale 1";

  label.gameObject().SetActive(false);
  label.setTextKey("str.title.tapToPlay");
  // The box is read without a step in between, so activating the label must fit it at once.
  label.gameObject().SetActive(true);
  EXPECT_GT(BoxOf(label).x, width);
}

TEST_F(TextFieldNewTest, TheOwnerHearsOfTheFirstFitBeforeItIsDrawnAndOfLaterOnesAtOnce) {
  TextFieldNew& label = Show(NewTemplate("str.loading"));
  float heardWidth = 0;
  // Set only after the label is shown, yet it still hears of the first fit, because that report
  // waits for the next frame. The box already has its new size when the call comes.
  label.textFieldDidResized = [&](TextFieldNew& resized) { heardWidth = BoxOf(resized).x; };
  simulation_.Step();
  EXPECT_EQ(heardWidth, BoxOf(label).x);

  const float before = heardWidth;
  // No step follows: once the first fit has been reported, a change of text reports its own within
  // the call.
  label.setText("a much longer text");
  EXPECT_GT(heardWidth, before);
}

TEST_F(TextFieldNewTest, TheTextCanTakeItsOpacityFromTheBackground) {
  TextFieldNew& original = NewTemplate("");
  original.gameObject().AddComponent<engine::Image>();
  original.textOpacityFromBg = true;
  original.setColor({1, 0, 0, 1});
  original.setBgColor({0, 0, 1, 0.5f});
  TextFieldNew& label = Show(original);
  simulation_.Step();
  EXPECT_EQ(label.textComponent->color, (Color{1, 0, 0, 0.5f}));

  // Writes the image's colour directly, past the label's setter, so the label has to look at the
  // background again in each frame.
  label.GetComponent<engine::Image>()->color.a = 0.25f;  // as a tween does
  simulation_.Step();
  EXPECT_EQ(label.textComponent->color, (Color{1, 0, 0, 0.25f}));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A price reads "@" and a number; the coin must show as a picture in every language's font.
TEST_F(TextFieldNewTest, CoinAndShieldSignsShowAsPicturesInEveryLanguage) {
  // The screenshot below needs labels that are really drawn, hence a canvas instead of a template.
  engine::GameObject& canvas = engine::NewObject("canvas");
  canvas.AddComponent<engine::Canvas>();
  TextFieldNew& price = AddLabel(canvas, "", TextFontSize::Medium, {-30, 0});
  TextFieldNew& number = AddLabel(canvas, "", TextFontSize::Medium, {30, 0});
  for (const std::string_view language :
       DataManager::languages | std::views::transform(&Language::Entry::name)) {
    Speak(language);
    price.setText("@250 ^3");
    // The same characters without the two signs, in the same size, so the difference in width
    // comes from the pictures alone.
    number.setText("250 3");
    simulation_.Step();
    const float pictures = BoxOf(price).x - BoxOf(number).x;
    EXPECT_GT(pictures, 10) << language << ": two pictures in place of two characters";
    // A wide blank would pass the check on the width, so the picture itself is looked for among
    // the drawn pixels.
    const test::Screenshot shot = simulation_.Screenshot();
    EXPECT_GT(shot.Count(0xffdd4a), 5) << language << ": the coin's gold";
    EXPECT_GT(shot.Count(0x4a86ff), 5) << language << ": the shield's blue";
  }
}

}  // namespace
}  // namespace game
