#include "data/data_manager.h"

#include "ads/ads_manager.h"
#include "ads/plugin_manager.h"
#include "data/settings.h"
#include "data/time_manager.h"
#include "engine/core/log.h"
#include "engine/services/application.h"

namespace game {
namespace {

constexpr std::string_view kOpenStage = "0";
constexpr std::size_t kDebugOpenStages = 151;
// The tutorial plays the first two stages, and completing the second opens the third.
constexpr int kTutorialRecordsAtMost = 3;

}  // namespace

void DataManager::Initialize() {
  Settings::Current();  // a faulty settings file stops the start before anything is written
  engine::DontDestroyOnLoad(gameObject());
  debugBuild = engine::Service<engine::Application>().debugBuild;
  ApplyLaunchLanguage();
  WriteDefaultsOfNewVersion();
  RestartAnUnfinishedTutorial();
  // Stored from the start, so that a death in the middle of a run updates the counter in place.
  if (!PreferenceStore().HasKey(Keys::playerTypeCounter.name())) Keys::playerTypeCounter.Set(0);

  TimeManager::Instance()->OnTimeManagerUpdated.Subscribe(this, &DataManager::OnTimeManagerReady);
  AdsManager& ads = *AdsManager::Instance();
  ads.OnPlaceStarted.Subscribe(this, &DataManager::OnAdPlaceStarted);
  ads.OnPlaceFinished.Subscribe(this, &DataManager::OnAdPlaceFinished);
  ads.OnBannerStarted.Subscribe(this, &DataManager::OnBannerStarted);
  ads.OnBannerFinished.Subscribe(this, &DataManager::OnBannerFinished);
  PluginManager::Instance()->InitParse();

  if (debugBuild) {
    setTutorialStage(TutorialStage::Complete);
    setStoryStages(Join(std::vector<std::string_view>(kDebugOpenStages, kOpenStage)));
  }
}

void DataManager::OnDestroy() {
  Singleton::OnDestroy();
}

void DataManager::WriteDefaultsOfNewVersion() {
  const std::string& version = engine::Service<engine::Application>().version;
  if (version == appVersion()) return;
  // A version stored without all its defaults would never get them.
  const engine::Preferences::Transaction together(PreferenceStore());
  setAppVersion(version);
  SetDefaultSettings();
}

void DataManager::RestartAnUnfinishedTutorial() {
  const std::optional<std::int64_t> stage = PreferenceStore().FindLong(Keys::tutorialStage.name());
  const bool readable = stage && *stage >= 0 && *stage <= UINT8_MAX;
  if (readable && tutorialComplete()) return;
  // Story progress is never thrown away for a stage that cannot be right. An unfinished tutorial is cut back
  // to the first stage at every launch, and its two stages open at most the third: more records than that
  // were left by a finished tutorial, and so were any past the first when the stage cannot be read.
  const int records = ItemCount(Keys::storyStages.Get());
  if (records > (readable ? kTutorialRecordsAtMost : 1)) {
    engine::LogWarning(readable
                           ? "The saved tutorial stage is unfinished, yet the story progress shows it was "
                             "finished; the progress is kept"
                           : "The saved tutorial stage cannot be read; the story progress shows it was "
                             "finished");
    Keys::tutorialStage.Set(static_cast<int>(TutorialStage::Complete));
    return;
  }
  setTutorialStage(TutorialStage::Controls);
  setStoryStages(kOpenStage);
}

void DataManager::SetDefaultSettings() {
  Keys::WriteDefaults(Settings::Current());
}

void DataManager::UpdateData() {
  PluginManager::Instance()->AuthenticatePlayer();
  TimeManager::Instance()->UpdateNow();
}

void DataManager::OnTimeManagerReady(TimeManager& clock) {
  if (tutorialStage() == TutorialStage::Controls) clock.ResetTimeStampForKey(Keys::freeSpins.name());
  RescheduleNotifications();
  AdsManager::Instance()->UpdateSettings();
}

void DataManager::TrackEvent(std::string_view eventId, std::string_view parameter, int valueToAdd) {
  PluginManager::Instance()->TrackEvent(eventId, parameter, valueToAdd, true);
}

int DataManager::GetIntFromLineWithIndex(std::string_view line, int index, bool clamp) {
  return StringExt::ToInt(GetStringFromLineWithIndex(line, index, clamp));
}

float DataManager::GetFloatFromLineWithIndex(std::string_view line, int index, bool clamp) {
  return StringExt::ToFloat(GetStringFromLineWithIndex(line, index, clamp));
}

std::string_view DataManager::GetStringFromLineWithIndex(std::string_view line, int index, bool clamp) {
  return clamp ? ItemOrLast(line, index) : ItemOrEmpty(line, index);
}

void DataManager::setActiveStage(int value) {
  activeStage_ = std::min(value, stagesCount() - 1);
}

void DataManager::setCurrentScore(int value) {
  currentScore_ = value;
  OnScoreChanged.Raise(value);
}

void DataManager::setStageStarsCollected(int value) {
  stageStarsCollected_ = value;
  OnStarsChanged.Raise(value);
}

void DataManager::setTutorCoins(int value) {
  tutorCoins_ = value;
  OnCoinsChanged.Raise();
}

void DataManager::setTutorSpins(int value) {
  tutorSpins_ = value;
  OnSpinsChanged.Raise();
}

}  // namespace game
