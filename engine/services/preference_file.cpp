#include "engine/services/preference_file.h"

#include <sqlite3.h>

#include <limits>

namespace engine {
namespace {

enum Kind { kInteger, kFloat, kText };

// How long to wait for another program's lock: patiently at start-up, briefly while frames are running.
constexpr int kOpenWaitMilliseconds = 2000;
constexpr int kWriteWaitMilliseconds = 20;

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int BindText(sqlite3_stmt* statement, int parameter, const std::string& text) {
  return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// A double beyond float's range has no float to convert to; as an infinity it reads as no value.
float AsFloat(double real) {
  if (real > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (real < std::numeric_limits<float>::lowest()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(real);
}

// Our statements are fixed, so a plain SQL error means that the file holds some other table of that name.
bool MeansDamage(int extendedResult) {
  const int result = extendedResult & 0xFF;
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR ||
         extendedResult == SQLITE_IOERR_READ;
}

}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& path) {
  sqlite3* database = nullptr;
  // An absolute path is never taken for a "file:" address.
  const int opened =
      sqlite3_open_v2(std::filesystem::absolute(path).c_str(), &database,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
  database_.reset(database);
  Check(opened);
  if (sqlite3_db_readonly(database, "main") == 1) throw Error("the file cannot be written", false);
  sqlite3_busy_timeout(database, kOpenWaitMilliseconds);

  // Until the file has proved sound, closing must leave it and its journal as they were found.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  CheckIntegrity();
  // Another program's table of our name fails our statements. Found before the journal is switched, a
  // file that is set aside for it stays byte for byte what the player had.
  if (HasPrefsTable()) PrepareStatements();
  Execute("PRAGMA journal_mode = WAL");
  Execute("PRAGMA synchronous = NORMAL");
  Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER, value)");
  if (!replace_) PrepareStatements();
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_busy_timeout(database, kWriteWaitMilliseconds);
}

bool PreferenceFile::HasPrefsTable() {
  const Statement find = Prepare("SELECT 1 FROM sqlite_schema WHERE name = 'prefs'");
  const bool found = Step(find);
  sqlite3_reset(find.get());
  return found;
}

void PreferenceFile::PrepareStatements() {
  Prepare("SELECT key, kind, value FROM prefs");  // what ReadAll runs
  begin_ = Prepare("BEGIN IMMEDIATE");
  commit_ = Prepare("COMMIT");
  replace_ = Prepare(
      "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = ?2, value = ?3");
  delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
}

StringMap<PreferenceValue> PreferenceFile::ReadAll() {
  StringMap<PreferenceValue> values;
  const Statement select = Prepare("SELECT key, kind, value FROM prefs");
  while (Step(select)) {
    sqlite3_stmt* row = select.get();
    const int kind = sqlite3_column_int(row, 1);
    if (kind != kInteger && kind != kFloat && kind != kText) continue;
    // The value as the file holds it, whatever the kind says: another program may have put a number where a
    // text belongs. Preferences reads it as the kind asked for when it converts exactly; NULL is no value.
    switch (sqlite3_column_type(row, 2)) {
      case SQLITE_INTEGER:
        values[ColumnText(row, 0)] = std::int64_t{sqlite3_column_int64(row, 2)};
        break;
      case SQLITE_FLOAT:
        values[ColumnText(row, 0)] = AsFloat(sqlite3_column_double(row, 2));
        break;
      case SQLITE_NULL:
        break;
      default:
        values[ColumnText(row, 0)] = ColumnText(row, 2);
    }
  }
  return values;
}

void PreferenceFile::Write(std::span<const std::string> keys, const StringMap<PreferenceValue>& values) {
  Step(begin_);
  try {
    for (const std::string& key : keys) {
      if (const auto found = values.find(key); found != values.end()) {
        WriteRow(key, found->second);
      } else {
        Check(BindText(delete_.get(), 1, key));
        Step(delete_);
      }
    }
    Step(commit_);
  } catch (const Error&) {
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PreferenceFile::Sync() {
  const int result =
      sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (result != SQLITE_BUSY) Check(result);  // busy: another program is doing the same just now
}

void PreferenceFile::WriteRow(const std::string& key, const PreferenceValue& value) {
  sqlite3_stmt* row = replace_.get();
  Check(BindText(row, 1, key));
  Check(sqlite3_bind_int(row, 2, static_cast<int>(value.index())));
  if (const auto* integer = std::get_if<kInteger>(&value)) Check(sqlite3_bind_int64(row, 3, *integer));
  if (const auto* real = std::get_if<kFloat>(&value)) Check(sqlite3_bind_double(row, 3, *real));
  if (const auto* text = std::get_if<kText>(&value)) Check(BindText(row, 3, *text));
  Step(replace_);
}

void PreferenceFile::CheckIntegrity() {
  const Statement check = Prepare("PRAGMA integrity_check(1)");
  const std::string verdict = Step(check) ? ColumnText(check.get(), 0) : "no verdict";
  if (verdict != "ok") throw Error(verdict, true);
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool PreferenceFile::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  if (result == SQLITE_ROW) return true;
  sqlite3_reset(statement.get());
  if (result != SQLITE_DONE) Check(result);
  return false;
}

void PreferenceFile::Execute(const char* sql) {
  Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

void PreferenceFile::Check(int result) const {
  if (result != SQLITE_OK) throw Error(sqlite3_errmsg(database_.get()), MeansDamage(result));
}

void PreferenceFile::Closer::operator()(sqlite3* database) const {
  sqlite3_close(database);
}

void PreferenceFile::Closer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

}  // namespace engine
