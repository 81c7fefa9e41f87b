/*
 * Builds the coin counter as a frame with three children: coin, balance label and plus button. The
 * coin and the label hang on the left edge and the plus on the right, so the button moves along
 * when BlockCoinsController changes the frame's width.
 */
#include "economy/coin_counter_template.h"

#include "economy/block_coins_controller.h"
#include "economy/coin_counter_button.h"
#include "frontend/text/label.h"

namespace game {
namespace {

constexpr float kHeight = 12;
constexpr float kCoinX = 7;
constexpr float kLabelX = 14;
constexpr engine::Color kCoinTextColor = engine::Color::Hex(0xffdd4a);

void PinLeft(engine::RectTransform& rect, float x) {
  rect.Pin({0, 0.5f});
  rect.setAnchoredPosition({x, 0});
}

}  // namespace

BlockCoinsController& AddCoinCounter(engine::Parent parent, engine::Vec2 position) {
  const engine::Sprite frame = engine::LoadSprite("Sprites/Hub/counter").WithBorder(3);
  engine::Image& back = engine::AddImage(parent, "coin counter", frame, position, {56, kHeight});
  back.rectTransform().setPivot({0, 0.5f});
  back.color = engine::Color::Hex(0x73509c);
  back.takesTouches = false;

  engine::Image& coin = engine::AddImage(back, "coin", engine::LoadSprite("Sprites/Hub/icon_coin"));
  coin.takesTouches = false;
  coin.rectTransform().Pin({0, 0.5f});
  // With the pivot in the middle, kCoinX is the coin's centre and not its left edge.
  coin.rectTransform().setPivot({0.5f, 0.5f});
  coin.rectTransform().setAnchoredPosition({kCoinX, 0});

  // The label has to be the second child, after the coin, because BlockCoinsController finds it by
  // that position.
  TextFieldNew& balance = AddLabel(back, "", TextFontSize::Small);
  balance.setColor(kCoinTextColor);
  PinLeft(engine::RectTransform::Of(balance.gameObject()), kLabelX);

  engine::Button& plus = engine::AddButton(back, "more coins", engine::LoadSprite("Sprites/Hub/icon_plus"));
  engine::RectTransform::Of(plus.gameObject()).Pin({1, 0.5f});
  engine::RectTransform::Of(plus.gameObject()).setAnchoredPosition({-2, 0});
  plus.GetComponent<engine::Image>()->color = engine::Color::Hex(0x6ee84f);
  auto& asker = plus.gameObject().AddComponent<CoinCounterButton>();
  plus.OnDown.Subscribe(&asker, &CoinCounterButton::BtnDown);
  plus.OnClick.Subscribe(&asker, &CoinCounterButton::BtnMoreCoinsPressed);

  // Added once the children exist, so the controller's first look at them finds the label.
  return back.gameObject().AddComponent<BlockCoinsController>();
}

}  // namespace game
