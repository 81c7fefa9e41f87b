#include "data/data_manager.h"
#include "engine/services/application.h"
#include "engine/services/localization.h"
#include "engine/ui/fonts.h"

namespace game {
namespace {

constexpr std::string_view kLaunchLanguage = Language::Chi;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

engine::Localization& Texts() {
  return engine::Service<engine::Localization>();
}

std::string_view SuffixOfThreeForms(int number) {
  const int lastTwoDigits = number % 100;
  const int lastDigit = number % 10;
  if (lastTwoDigits >= 11 && lastTwoDigits <= 19) return ".5";
  if (lastDigit == 1) return ".1";
  return lastDigit >= 2 && lastDigit <= 4 ? ".2" : ".5";
}

}  // namespace

void DataManager::setMuteMusic(bool mute) {
  Keys::muteMusic.Set(mute);
  OnMusicMute.Raise(mute);
}

void DataManager::setMuteSound(bool mute) {
  Keys::muteSound.Set(mute);
  OnSoundMute.Raise(mute);
}

void DataManager::ApplyLaunchLanguage() {
  if (Keys::currentLanguage.Get().empty()) {
    const std::string& system = engine::Service<engine::Application>().systemLanguage;
    Keys::currentLanguage.Set(Language::Find(system) ? std::string_view(system) : Language::Eng);
  }
  UseLanguage(*Language::Find(kLaunchLanguage));
}

void DataManager::setCurrentLanguage(std::string_view name) {
  const Language::Entry* language = Language::Find(name);
  if (!language) return;
  if (name != Keys::currentLanguage.Get()) Keys::currentLanguage.Set(language->name);
  // Compared with the language in use, not the stored one: a launch is in Chinese whatever is stored.
  if (language == currentLanguage_) return;
  UseLanguage(*language);
  OnLanguageChanged.Raise(language->name);
}

void DataManager::UseLanguage(const Language::Entry& language) {
  currentLanguage_ = &language;
  UpdateActiveFont();
  Texts().SetCode(language.code);
}

const engine::Font* DataManager::activeFont() {
  if (!activeFont_) UpdateActiveFont();
  return activeFont_;
}

void DataManager::UpdateActiveFont() {
  activeFont_ = engine::Service<engine::Fonts>().Load(currentLanguage_->font);
}

std::string DataManager::GetKeyWithPrefixForNumber(std::string_view keyPrefix, int number) const {
  std::string key(keyPrefix);
  const bool hasThreeForms = !Texts().Text(key + ".5").empty();
  if (hasThreeForms) return key.append(SuffixOfThreeForms(number));
  return key.append(number == 1 ? ".1" : ".2");
}

std::string DataManager::TimeToString(int seconds) const {
  const int hours = seconds / kSecondsPerHour;
  const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
  const int rest = seconds % kSecondsPerMinute;
  if (hours > 0) return Format(Texts().Text("str.time.next.h"), hours, minutes);
  if (minutes > 0) return Format(Texts().Text("str.time.next.m"), minutes, rest);
  return Format(Texts().Text("str.time.next.s"), rest);
}

}  // namespace game
