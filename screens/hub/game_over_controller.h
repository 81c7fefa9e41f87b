#pragma once

#include "ads/publisher/publisher_codes.h"

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "frontend/state/screen_roles.h"
#include "frontend/text/text_field_new.h"
#include "frontend/tween/easing.h"
#include "screens/tutorial/tutorial_mask_controller.h"

namespace game {

class DataManager;

// The hub, the screen between runs: the shop, story and arcade tabs, the header with the player level and
// its bar, and the offers block. After a run it counts the score up into the level bar, then opens what is
// due; its play buttons leave for a run. The pieces of a tab slide in from their hidden places on arrival
// and out again on leaving.
class GameOverController : public engine::Component, public HubRole {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;
  using Rect = engine::Handle<engine::RectTransform>;

  static constexpr int kShopTab = 0;
  static constexpr int kStoryTab = 1;
  static constexpr int kArcadeTab = 2;

  // The publisher's interstitial of each tab, by tab index.
  static constexpr MyAdID kTabInterstitials[] = {MyAdID::InsertAd_161, MyAdID::InsertAd_160,
                                                 MyAdID::InsertAd_162};
  static constexpr float kTabInterstitialDelay = 2;

  void SetActiveContent(int contentIndex);
  int activeContent() const { return activeContent_; }

  // HubRole
  void PauseScoreCounter(bool pause) override { updateScorePaused_ = pause; }
  void PlayGame() override;
  void BtnArcadePressed() override;
  void BtnPlayArcadePressed() override;
  void BtnShopClosePressed() override;
  void BtnMoreCoinsPressed() override;

  // A negative index plays arcade.
  void BtnPlayLevelPressed(int stageIndex);
  void BtnStoryPressed();
  void BtnShopPressed();
  void BtnSettingsPressed();
  void BtnRefillEnergyPressed();
  void BtnSpinRoulettePressed();
  void BtnVideoPressed();
  void BtnHighScoresPressed();
  void BtnMissionsPressed();
  void BtnDown();
  // One per tab button, as a button's handler takes no argument.
  void BtnShopDown() { BtnMenuDown(kShopTab); }
  void BtnStoryDown() { BtnMenuDown(kStoryTab); }
  void BtnArcadeDown() { BtnMenuDown(kArcadeTab); }
  void BtnMenuDown(int index);
  void BtnMenuUp();

  // The tutorial points at one control: it moves under the mask, which lies over everything else.
  void HighlightBtn(engine::Transform& btn, bool highlight, bool directionUp, engine::Vec2 offset);
  void HighlightBtnStory();

  void TextFieldDidResized(TextFieldNew& field);
  void UpdateBtnRouletteContent();
  bool updateScorePaused() const { return updateScorePaused_; }
  // The end of the after-run sequence: a popup or the map's animation that is due, else input and ads.
  void EnableTouchesOrShowScreens();

  // Set by the template.
  Rect blockTopTransform;
  Rect blockTopArcadeTransform;
  Rect blockTopStoryTransform;
  Rect lblScoreTransform;
  Rect blockScoreValueTransform;  // its first child is the score value label
  Rect logoTransform;
  Rect gatesTransform;
  ObjectRef lblNewRecord;
  Rect lblNewBestTransform;  // the new-record label's rectangle after a new best, else none
  Rect lblBestTransform;
  Rect lblBestValueTransform;
  Rect lblStoryHeaderTransform;
  Rect lblStoryDescriptionTransform;
  Rect btnPlayArcadeTransform;
  Rect lblArcadeDescriptionTransform;
  Rect blockOffersTransform;
  Rect blockBottomTransform;
  Rect btnRouletteFullContent;  // child 1 a label, child 2 the free-spins badge
  Rect btnRouletteContent;      // child 2 the free-spins badge
  Rect btnVideoContent;         // child 1 the reward label
  ObjectRef storyFadeColor;
  engine::Handle<engine::Image> imageLevelProgressBar;
  engine::Handle<TextFieldNew> lblLevelValue;
  engine::Handle<TextFieldNew> lblScoreMultValue;
  engine::Handle<TextFieldNew> lblMaxLevelValue;
  ObjectRef screenShop;
  ObjectRef screenStory;
  ObjectRef screenArcade;
  ObjectRef btnShop;
  ObjectRef btnStory;
  ObjectRef btnArcade;
  ObjectRef btnMissions;
  ObjectRef btnMissionsBadge;  // child 0 the count label
  ObjectRef btnShopBadge;
  ObjectRef btnVideoBadge;
  const engine::AudioClip* bgMusic = nullptr;
  const engine::AudioClip* moneyAudio = nullptr;
  const engine::AudioClip* newRecordAudio = nullptr;
  ObjectRef scrollStoryController;  // carries the stage map
  engine::Handle<TutorialMaskController> tutorialMask;

 private:
  // Where a piece of the screen rests, where it hides and how far it overshoots when it comes in.
  struct Piece {
    Rect rect;
    engine::Vec2 hidden;
    engine::Vec2 overshoot;
    engine::Vec2 rest;
    bool horizontalOnly = false;
    bool titleBlock = false;
  };

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Piece> ChosenPieces() const;
  static engine::Vec2 Target(const Piece& piece, engine::Vec2 place);
  static void MovePiece(const Piece& piece, engine::Vec2 place, float seconds, Easing easing);

  void UpdateLevelProgress(bool gameScored);
  void UpdateGreenButtons();
  void UpdateBadges();
  void MaskUnlocked(int mCount);
  void UpdateMissionsCount(int slot);
  void AnimateSecondStage(int param);
  void OnAdPlaceFinished(std::string_view placeId);
  void SetTabButtons(int shownTab);

  engine::Routine ShowContent();
  engine::Routine UpdateScore();
  engine::Routine HideContent();
  engine::Routine StartRun();
  engine::Routine HighlightStoryLater();
  void AnimateNewStage();

  DataManager* dm_ = nullptr;
  bool gamePlayed_ = false;
  bool gameStartup_ = false;
  bool updateScorePaused_ = false;
  int activeContent_ = -1;
};

}  // namespace game
