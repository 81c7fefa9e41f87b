#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/services/string_map.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The index of the alternative is the `kind` column of the file.
using PreferenceValue = std::variant<std::int64_t, float, std::string>;

// The SQLite file behind Preferences. Every failure is thrown as a PreferenceFile::Error.
class PreferenceFile {
 public:
  struct Error : std::runtime_error {
    Error(const std::string& message, bool isDamaged) : std::runtime_error(message), damaged(isDamaged) {}
    bool damaged;  // the file's content is at fault, as opposed to a lock, a full disk or a permission
  };

  // Opens the file, creating it when it is missing.
  explicit PreferenceFile(const std::filesystem::path& path);

  StringMap<PreferenceValue> ReadAll();
  // Makes the rows of `keys` match `values`, all of them or none; a key without a value loses its row.
  void Write(std::span<const std::string> keys, const StringMap<PreferenceValue>& values);
  // Forces what was written onto the disk.
  void Sync();

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  // Whether anything of the name prefs is in the file, ours or not.
  bool HasPrefsTable();
  // Fails on a table of our name whose columns or key are not ours.
  void PrepareStatements();
  Statement Prepare(const char* sql);
  // Steps to the next row; false, with the statement reset, when there is none.
  bool Step(const Statement& statement);
  void Execute(const char* sql);
  void CheckIntegrity();
  void WriteRow(const std::string& key, const PreferenceValue& value);
  void Check(int result) const;

  std::unique_ptr<sqlite3, Closer> database_;
  Statement begin_, commit_, replace_, delete_;
};

}  // namespace engine
