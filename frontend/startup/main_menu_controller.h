#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/field_check.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace game {

// The title screen: the logo's intro, drifting clouds, the publisher's controls, and the tap that leads to
// the tutorial or the hub. Its object also carries an Animator2d.
class MainMenuController : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  // Tap to play.
  void OpenScoreScreen();
  // The more-games button.
  void More();
  // The privacy policy's button.
  void About();
  void BtnDown();

  // Set by the template.
  ObjectRef mask;  // carries a ScreenMaskController
  ObjectRef logo;  // carries an AudioClipsList of jingles
  ObjectRef cloudsNode;
  std::vector<ObjectRef> cloudsTemplates;
  const engine::AudioClip* bgMusic = nullptr;
  ObjectRef more;
  engine::Handle<engine::Toggle> tg;  // the privacy consent
  engine::Handle<engine::Text> tip;

  void CheckFields(engine::FieldCheck& check) const override {
    check.Require(mask, "mask");
    check.Require(logo, "logo");
    check.Require(cloudsNode, "cloudsNode");
    check.Require(cloudsTemplates, "cloudsTemplates");
    check.Require(bgMusic, "bgMusic");
    check.Require(more, "more");
    check.Require(tg, "tg");
    check.Require(tip, "tip");
  }

 private:
  static constexpr std::size_t kCloudCount = 7;

  struct Cloud {
    engine::Handle<engine::RectTransform> rect;
    float speed = 0;          // canvas units per second
    std::size_t picture = 0;  // its template's place among cloudsTemplates
  };

  void Start() override;
  void Update() override;

  void SetUpPublisherControls();
  // Somewhere left of `maxX`: one that has crossed where there is one of the picture, else a new one.
  Cloud NewCloud(float maxX, float y);
  engine::RectTransform& MakeCloud(std::size_t picture);
  engine::Routine PlayIntro();
  engine::Routine ZoomInAndLeave();

  std::array<Cloud, kCloudCount> clouds_;
  // Clouds that have crossed, inactive, by picture: they come back from the left rather than being made anew,
  // so that a drifting sky allocates nothing. Never more of a picture than there are clouds.
  std::vector<std::vector<ObjectRef>> parked_;
  bool leaving_ = false;
};

}  // namespace game
