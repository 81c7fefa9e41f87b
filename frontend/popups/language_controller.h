#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/language.h"
#include "frontend/popups/popup_controller.h"

namespace game {

// The language picker, above the settings. Pressing a language only marks it; apply switches every text and
// font. It leaves the back key to the settings below.
class LanguageController : public PopupController {
 public:
  // The languages of `lngButtons`, in order.
  static constexpr std::array<std::string_view, 10> kButtonLanguages = {
      Language::Eng, Language::Jap, Language::Chi, Language::Kor, Language::Fre,
      Language::Por, Language::Ger, Language::Rus, Language::Ita, Language::Spa};

  void BtnLanguageDown(std::string_view lng);
  void BtnApplyPressed();
  void BtnClosePressed() { Close(); }

  std::string_view selectedLanguage() const { return selectedLanguage_; }

  // Set by the template.
  std::array<ObjectRef, kButtonLanguages.size()> lngButtons;
  ObjectRef radioButton;  // the selection mark, a child of the marked button

 private:
  void Opening() override;
  void BackgroundHidden() override;

  // A name not in the list leaves the mark where it is.
  void MoveMark(std::string_view lng);

  std::string selectedLanguage_;
};

}  // namespace game
