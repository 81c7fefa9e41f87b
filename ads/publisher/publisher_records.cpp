/*
 * Converts between the plug-in's JSON and plain records. The Parse functions pass through
 * ParseObject, then read field by field with TextOf and IntOf, which replace missing or mistyped
 * fields by "" or 0 rather than fail. The ToJson functions go the other way.
 */
#include "ads/publisher/publisher_records.h"

#include "engine/services/json.h"

namespace game {
namespace {

std::optional<nlohmann::json> ParseObject(std::string_view json) {
  std::optional<nlohmann::json> document = engine::ParseJson(json);
  // Valid JSON such as [] or 5 is refused here; otherwise it would yield a record of empty fields
  // that looks like a real answer.
  if (!document || !document->is_object()) return std::nullopt;
  return document;
}

std::string TextOf(const nlohmann::json& object, const char* name) {
  const auto field = object.find(name);
  // Numbers are not converted: "id": "62" gives "62", but "id": 62 gives "".
  return field != object.end() && field->is_string() ? field->get<std::string>() : std::string();
}

// Whole numbers in the range of int only; anything else reads 0.
int IntOf(const nlohmann::json& object, const char* name) {
  const auto field = object.find(name);
  // A number written with a fraction, even 2.0, is not an integer to the library and reads 0; so
  // does 3000000000, which is past INT32_MAX.
  if (field == object.end() || !field->is_number_integer()) return 0;
  const auto value = field->get<std::int64_t>();
  return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int>(value);
}

}  // namespace

std::string PosJson::ToJson() const {
  // dump() throws when scene_name is not valid UTF-8.
  return nlohmann::json{{"width", width}, {"height", height}, {"x", x},
                        {"y", y},         {"alpha", alpha},   {"scene_name", scene_name}}
      .dump();
}

std::string ButtonPosJson::ToJson() const {
  return nlohmann::json{{"btn_width", btn_width},
                        {"btn_height", btn_height},
                        {"btn_x", btn_x},
                        {"btn_y", btn_y},
                        {"btn_alpha", btn_alpha},
                        {"btn_name", btn_name},
                        {"btn_isscale", btn_isscale}}
      .dump();
}

std::optional<Data> Data::Parse(std::string_view json) {
  const std::optional<nlohmann::json> object = ParseObject(json);
  if (!object) return std::nullopt;
  return Data{TextOf(*object, "id"), TextOf(*object, "state"), TextOf(*object, "timeInterval"),
              TextOf(*object, "totalClickTime"), TextOf(*object, "act")};
}

std::optional<AppConfig> AppConfig::Parse(std::string_view json) {
  const std::optional<nlohmann::json> object = ParseObject(json);
  if (!object) return std::nullopt;
  const nlohmann::json& o = *object;
  // The values fill the struct by position and are all strings, so a changed order here or in
  // AppConfig would still compile and silently mix up the fields.
  return AppConfig{TextOf(o, "CPID"),     TextOf(o, "APPID"),   TextOf(o, "OAID"), TextOf(o, "AGEURL"),
                   TextOf(o, "GAMENAME"), TextOf(o, "LOGOURL"), TextOf(o, "ZZQR"), TextOf(o, "RZDJNum"),
                   TextOf(o, "CBDW"),     TextOf(o, "SPWH"),    TextOf(o, "CBWH")};
}

std::optional<AgeConfig> AgeConfig::Parse(std::string_view json) {
  const std::optional<nlohmann::json> object = ParseObject(json);
  if (!object) return std::nullopt;
  // A missing or non-object "data" keeps age 0 and an empty info, and the record still counts as
  // parsed.
  AgeConfig config{IntOf(*object, "result"), {}};
  const auto data = object->find("data");
  if (data != object->end() && data->is_object()) config.data = {IntOf(*data, "age"), TextOf(*data, "info")};
  return config;
}

}  // namespace game
