#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The answer of an asynchronous state query.
struct Data {
  std::string id;
  std::string state;
  std::string timeInterval;  // seconds, as a decimal text
  std::string totalClickTime;
  std::string act;

  // Nothing for malformed JSON, or JSON that is not an object; a field that is missing or not a text is "".
  static std::optional<Data> Parse(std::string_view json);
};

// The channel configuration.
struct AppConfig {
  std::string CPID;
  std::string APPID;
  std::string OAID;
  std::string AGEURL;
  std::string GAMENAME;
  std::string LOGOURL;
  std::string ZZQR;     // rights holder
  std::string RZDJNum;  // software registration number
  std::string CBDW;     // publishing unit
  std::string SPWH;     // approval number
  std::string CBWH;     // publication number

  static std::optional<AppConfig> Parse(std::string_view json);
};

struct AgeData {
  int age = 0;
  std::string info;
};

// The answer of the age-rating address.
struct AgeConfig {
  int result = 0;
  AgeData data;

  static std::optional<AgeConfig> Parse(std::string_view json);
};

// Where a native ad sits on the screen, in its pixels, and in which scene; sent to the plug-in as JSON.
struct PosJson {
  float width = 0;
  float height = 0;
  float x = 0;
  float y = 0;
  float alpha = 1;
  std::string scene_name;

  std::string ToJson() const;
};

// Where a native ad's button sits, and whether it grows with the ad.
struct ButtonPosJson {
  float btn_width = 0;
  float btn_height = 0;
  float btn_x = 0;
  float btn_y = 0;
  float btn_alpha = 1;
  std::string btn_name;
  bool btn_isscale = false;

  std::string ToJson() const;
};

// Whether the first field of a state means available.
inline bool IsAvailableState(std::string_view state) {
  return state == "1" || state == "3";
}

}  // namespace game
