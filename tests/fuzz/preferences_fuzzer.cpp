/*
 * Stores one fuzzed value under a single key and checks that the different readers agree about it.
 * The low two bits of the first byte pick the route. Texts, integers and floats go through a store
 * kept open for the whole run, where the typed keys are checked too, and numbers are also written
 * back as text. The fourth route puts a raw row into a separate database file and reads it through
 * a newly opened store.
 */
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>

#include "data/key.h"
#include "engine/services/preferences.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzzer.h"

namespace {

using test::Require;

// CheckFileRow spells this name again in its INSERT; all of them must match for the readers to
// find the stored value.
constexpr std::string_view kKey = "zvrn.fuzz";
constexpr game::Key<int> kInt("zvrn.fuzz");
constexpr game::Key<game::UnixTime> kTime("zvrn.fuzz");
constexpr game::Key<game::Text> kList("zvrn.fuzz");

// Missing bytes stay zero and surplus ones are ignored, so any length works, and an empty input
// gives 0.
template <class Number>
Number FromBytes(std::string_view bytes) {
  Number number{};
  std::memcpy(&number, bytes.data(), std::min(bytes.size(), sizeof number));
  return number;
}

engine::Preferences& Store() {
  static engine::Preferences store(test::FuzzFolder() / "store");
  engine::detail::service<engine::Preferences> = &store;  // what the game's keys read through
  return store;
}

// Whatever the stored value, every reader answers without fault, and a text converts only when it is exact.
void CheckReaders(const engine::Preferences& store, std::string_view key,
                  std::optional<std::string_view> text) {
  const std::optional<std::int64_t> integer = store.FindLong(key);
  Require(store.GetLong(key, -1) == integer.value_or(-1));
  // A value beyond int is held at the limit, not wrapped: 3000000000 reads as 2147483647. A value
  // that is no integer reads as 0.
  Require(store.GetInt(key) == std::clamp<std::int64_t>(integer.value_or(0), INT_MIN, INT_MAX));
  if (text && integer) Require(!text->empty() && text->find_first_not_of("-0123456789") == std::string::npos);
  const float real = store.GetFloat(key, 0.5f);
  // Required only of texts, because a stored float may itself be infinite or NaN.
  if (text) Require(std::isfinite(real));
  const std::string_view view = store.ViewString(key);
  Require(store.GetString(key) == view);
  if (text) Require(view == *text);
}

void CheckKeys(int index) {
  Require(kInt.Get() == Store().GetInt(kKey));
  // The time has no expected value here; reading it only has to return.
  kTime.Get();
  const game::Text list = kList.Get();
  Require(kList.Item(index) == game::StringExt::ToInt(game::ItemOrLast(list, index)));
  Require(std::isnan(kList.Item<float>(index)) == false);
}

// Numbers read as text give that number back.
void CheckNumberText(engine::Preferences& store, const game::Text& asText, std::optional<float> real,
                     std::optional<std::int64_t> integer) {
  store.SetString("zvrn.text", asText);
  if (integer) Require(store.FindLong("zvrn.text") == integer);
  // Infinity and NaN are left out; NaN would not even equal itself.
  if (real && std::isfinite(*real)) Require(store.GetFloat("zvrn.text") == *real);
}

// The row as another program could have left it, read by a freshly opened store.
void CheckFileRow(int kind, int storage, std::string_view value) {
  static sqlite3* outsider = [] {
    // This temporary store is gone at the end of the statement; it leaves behind the file and the
    // prefs table that the direct connection needs.
    engine::Preferences{test::FuzzFolder() / "file"};
    sqlite3* database = nullptr;
    Require(sqlite3_open((test::FuzzFolder() / "file" / engine::Preferences::kFileName).c_str(), &database) ==
            SQLITE_OK);
    return database;
  }();
  sqlite3_exec(outsider, "DELETE FROM prefs", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(outsider, "INSERT INTO prefs VALUES('zvrn.fuzz', ?1, ?2)", -1, &insert, nullptr);
  sqlite3_bind_int(insert, 1, kind);
  // SQLITE_STATIC makes SQLite use the bytes in place, so value has to stay alive until the insert
  // has been stepped.
  if (storage == 0) sqlite3_bind_text64(insert, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (storage == 1) sqlite3_bind_blob64(insert, 2, value.data(), value.size(), SQLITE_STATIC);
  if (storage == 2) sqlite3_bind_int64(insert, 2, FromBytes<std::int64_t>(value));
  if (storage == 3) sqlite3_bind_double(insert, 2, FromBytes<double>(value));
  Require(sqlite3_step(insert) == SQLITE_DONE);
  sqlite3_finalize(insert);

  const engine::Preferences reopened(test::FuzzFolder() / "file");
  const bool isText = storage < 2 && kind < 3;
  const bool isNull = storage == 3 && std::isnan(FromBytes<double>(value));  // SQLite keeps NaN as NULL
  // Kinds 0 to 2 are known to the store; a row of kind 3 must look like a missing key, and so must
  // a NULL value.
  Require(reopened.HasKey(kKey) == (kind < 3 && !isNull));
  CheckReaders(reopened, kKey, isText ? std::optional(value) : std::nullopt);
}

}  // namespace

// The first byte says how the rest is stored: as a text, an integer, a float, or a row of the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  test::SilenceLog();
  const int how = data[0];
  const std::string_view value = test::AsText(data + 1, size - 1);
  engine::Preferences& store = Store();
  switch (how & 3) {
    case 0:
      store.SetString(kKey, value);
      break;
    case 1:
      store.SetInt(kKey, FromBytes<std::int64_t>(value));
      break;
    case 2:
      store.SetFloat(kKey, FromBytes<float>(value));
      break;
    default:
      // For 0x2B the low bits give 3, the file row, the next two give kind 2 and the two above
      // them storage 2, an integer. The kept store was not written, so its checks are skipped.
      CheckFileRow(how >> 2 & 3, how >> 4 & 3, value);
      return 0;
  }
  CheckReaders(store, kKey, (how & 3) == 0 ? std::optional(value) : std::nullopt);
  // The whole first byte serves as a signed index, so negative and far too large positions are
  // tried as well.
  CheckKeys(static_cast<std::int8_t>(how));
  if ((how & 3) == 1)
    CheckNumberText(store, store.GetString(kKey), std::nullopt, FromBytes<std::int64_t>(value));
  if ((how & 3) == 2) CheckNumberText(store, store.GetString(kKey), FromBytes<float>(value), std::nullopt);
  return 0;
}
