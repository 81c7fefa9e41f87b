#pragma once

#include "frontend/text/text_field_new.h"

namespace game {

class DataManager;

// The time left of the running special offer, as minutes and seconds or hours and minutes. It ends the offer
// when the time runs out.
class OfferTimeController : public engine::Component {
 public:
  using Label = engine::Handle<TextFieldNew>;

  void UpdateContent();
  void UpdateLabelsWithTimeValue(int newTimeToEndInt);
  void TextFieldDidResized(TextFieldNew& textField);

  float timeToEnd() const { return timeToEnd_; }

  // Set by the template.
  engine::Handle<engine::GameObject> nodeOfferTimeTransform;
  Label lblMinValueTransform;
  Label lblMinTransform;
  Label lblSecValueTransform;
  Label lblSecTransform;

 private:
  void Awake() override;
  void OnEnable() override { UpdateContent(); }
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  float timeToEnd_ = 0;
  int timeToEndInt_ = -1;  // the seconds part last shown
  int timeHourValue_ = -1;
  int timeMinValue_ = -1;
  int timeSecValue_ = -1;
};

}  // namespace game
