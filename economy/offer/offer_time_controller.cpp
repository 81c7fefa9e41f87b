/*
 * Shows the time left of a special offer and ends the offer when it reaches zero. UpdateContent
 * takes the time from DataManager, Update lowers it by the frame time and rewrites the labels when
 * the second changes. Labels report a new width through the callback set in Awake, which places
 * them after one another again.
 */
#include "economy/offer/offer_time_controller.h"

#include <cmath>
#include <string>

#include "data/data_manager.h"
#include "data/numbers.h"

namespace game {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

engine::RectTransform& Rect(TextFieldNew& label) {
  return engine::RectTransform::Of(label.gameObject());
}

float Right(TextFieldNew& label) {
  engine::RectTransform& rect = Rect(label);
  // The rect's width is unscaled: a label at 4, 20 wide at scale 0.5, ends at 14.
  return rect.anchoredPosition().x + rect.rect().width * label.transform().localScale().x;
}

void PlaceAt(TextFieldNew& label, float x) {
  engine::RectTransform& rect = Rect(label);
  rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

}  // namespace

void OfferTimeController::Awake() {
  for (const Label& label : {lblMinValueTransform, lblMinTransform, lblSecValueTransform, lblSecTransform}) {
    if (label) label->textFieldDidResized = {this, &OfferTimeController::TextFieldDidResized};
  }
}

void OfferTimeController::UpdateContent() {
  timeToEnd_ = DataManager::Instance()->specialOfferTimeRest();
  UpdateLabelsWithTimeValue(LimitedInt(timeToEnd_));
}

void OfferTimeController::OnApplicationFocus(bool focused) {
  if (focused) UpdateContent();
}

void OfferTimeController::Update() {
  if (timeToEnd_ <= 0) return;
  timeToEnd_ -= deltaTime();
  // Runs once per countdown, because the next Update returns at its first line.
  if (timeToEnd_ <= 0) {
    timeToEnd_ = 0;
    DataManager::Instance()->DisableSpecialOffer();
  }
  const int rounded = LimitedInt(std::round(timeToEnd_));
  // timeToEndInt_ holds the seconds within the minute, not the whole time: 125 is stored as 5, so
  // the rest has to be reduced the same way before comparing.
  if (rounded % kSecondsPerMinute != timeToEndInt_) UpdateLabelsWithTimeValue(rounded);
}

void OfferTimeController::UpdateLabelsWithTimeValue(int newTimeToEndInt) {
  const int t = std::max(newTimeToEndInt, 0);
  const int hours = t / kSecondsPerHour;
  const int minutes = t % kSecondsPerHour / kSecondsPerMinute;
  const int seconds = t % kSecondsPerMinute;
  timeToEndInt_ = seconds;
  if (hours == timeHourValue_ && minutes == timeMinValue_ && seconds == timeSecValue_) return;
  // From an hour up the seconds are dropped: 3725 shows 1 and 2, while 3599 shows 59 and 59.
  const bool underAnHour = t < kSecondsPerHour;
  lblMinTransform->setTextKey(underAnHour ? "str.minutes" : "str.hours");
  lblSecTransform->setTextKey(underAnHour ? "str.seconds" : "str.minutes");
  timeHourValue_ = hours;
  timeMinValue_ = minutes;
  timeSecValue_ = seconds;
  lblMinValueTransform->setText(std::to_string(underAnHour ? minutes : hours));
  lblSecValueTransform->setText(std::to_string(underAnHour ? seconds : minutes));
}

void OfferTimeController::TextFieldDidResized(TextFieldNew& /*textField*/) {
  // The first value stays put and the others follow from left to right, so the order matters.
  PlaceAt(*lblMinTransform, Right(*lblMinValueTransform) - 1);
  PlaceAt(*lblSecValueTransform, Right(*lblMinTransform));
  PlaceAt(*lblSecTransform, Right(*lblSecValueTransform) - 1);
  if (!nodeOfferTimeTransform) return;
  engine::RectTransform& node = engine::RectTransform::Of(*nodeOfferTimeTransform);
  node.setSizeDelta({Right(*lblSecTransform), node.sizeDelta().y});
}

}  // namespace game
