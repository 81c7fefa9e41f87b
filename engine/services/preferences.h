#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/preference_file.h"

namespace engine {

// The player's key-value store. Reads come from memory; every change is committed to the file at once, so it
// survives a crash of the game. A change that cannot be written (full disk, another program's lock) is
// logged, stays readable, and is written with the next change, at Save() or when the store closes.
class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.db";

  // While one lives, changes are collected; they reach the file together or, after a crash, not at all.
  // They are read back at once and written when the outermost one ends. One that is left by an exception
  // takes its own changes back, from memory too, so that half of an action is never written. Transactions
  // nest and live on the stack: each ends before the one it was opened in.
  class Transaction {
   public:
    explicit Transaction(Preferences& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    Preferences& store_;
    std::size_t firstUndo_;       // this one's entries of the store's undo list start here
    std::size_t firstUnwritten_;  // keys past this in the unwritten list were first changed inside it
    std::size_t outerFirstUndo_;  // the same mark of the transaction this one was opened in
    int exceptionsAtStart_;       // more of them in flight at the end: left by an exception
  };

  // Opens the store in `folder`, creating both when missing. A damaged file is reported, renamed and
  // replaced by an empty one. Throws StartupError, leaving the file alone, when the store cannot be read or
  // written or stays locked.
  explicit Preferences(const std::filesystem::path& folder);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // A key that is absent, or whose value does not read as the kind asked for, reads as `absent`. A value
  // stored as another kind is read when it converts exactly: the text "15" or the float 15.0 as 15, the
  // integer 15 as 15.0 or "15". An infinity or a NaN is no float.
  std::int64_t GetLong(std::string_view key, std::int64_t absent = 0) const;
  // GetLong, limited to the range of int.
  int GetInt(std::string_view key, int absent = 0) const;
  float GetFloat(std::string_view key, float absent = 0) const;
  std::string GetString(std::string_view key, std::string_view absent = {}) const;
  // GetString without the copy. The view lasts until that key is set or deleted.
  std::string_view ViewString(std::string_view key, std::string_view absent = {}) const;
  bool HasKey(std::string_view key) const { return values_.contains(key); }
  // The value as an integer, or nothing when it is absent or does not read as one.
  std::optional<std::int64_t> FindLong(std::string_view key) const;

  void SetInt(std::string_view key, std::int64_t value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Forces the committed changes onto the disk, so that they also survive a power cut. Takes milliseconds.
  void Save();

 private:
  const PreferenceValue* Find(std::string_view key) const;
  void Load(const std::filesystem::path& path);
  void Set(std::string_view key, PreferenceValue value);
  void MarkUnwritten(std::string_view key);
  void ForgetNumberText(std::string_view key);
  void Commit();
  void ReportFailure(const PreferenceFile::Error& error);
  // Inside a transaction: keeps what the key held before its first change there.
  void RememberBefore(std::string_view key);
  void RollBack(std::size_t firstUndo, std::size_t firstUnwritten);

  // A value as it was before a transaction changed it; nothing when the key was absent.
  struct Undo {
    std::string key;
    std::optional<PreferenceValue> before;
  };

  std::optional<PreferenceFile> file_;
  StringMap<PreferenceValue> values_;
  mutable StringMap<std::string> numbersAsText_;  // what ViewString answered for numbers
  std::vector<std::string> unwrittenKeys_;
  int openTransactions_ = 0;
  std::vector<Undo> undo_;              // of the open transactions, oldest first
  std::size_t innermostFirstUndo_ = 0;  // where the innermost open transaction's entries start
  bool failing_ = false;
};

}  // namespace engine
