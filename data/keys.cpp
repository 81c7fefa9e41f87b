/*
 * Expands the key table into calls that store each tuning key's built-in value, a family's
 * numbered values or the field of `settings` named like the key.
 */
#include "data/keys.h"

#include <initializer_list>

#include "data/settings.h"

namespace game::Keys {
namespace {

void WriteFamily(const Key<Text>& family, std::initializer_list<Text> defaults) {
  int index = 0;
  // Values land at indices 0, 1, 2 and so on, in list order.
  for (const Text value : defaults) family[index++].Set(value);
}

}  // namespace

void WriteDefaults(const Settings& settings) {
#define TUNING(kind, name, code, value) name.Set(value);
#define FAMILY(name, code, ...) WriteFamily(name, {__VA_ARGS__});
#define SETTING(name, code) name.Set(settings.name);
#include "data/key_table.inc"
}

}  // namespace game::Keys
