/*
 * Exercises the key-value store on real SQLite files, mostly by writing through one Preferences
 * and reading through a second one opened on the same folder, which sees what reached the file.
 * Outsider is a plain SQLite connection that plants rows, inspects the table or holds locks.
 * Abrupt endings come from a killed child process, from states of the folder captured during
 * writes, and from exceptions that leave a Transaction. Damaged or foreign files are expected to
 * move to the aside path, while an exclusive lock or missing permissions stop the start and leave
 * the file in place.
 */
#include "engine/services/preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <functional>
#include <stdexcept>

#include "engine/core/startup_error.h"
#include "engine/services/files.h"
#include "tests/support/crash_points.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Another program's connection to the store's file.
class Outsider {
 public:
  explicit Outsider(const fs::path& file) { sqlite3_open(file.c_str(), &database_); }
  ~Outsider() { sqlite3_close(database_); }

  // The rows as "a|b|c".
  std::vector<std::string> Run(const char* sql) {
    std::vector<std::string> rows;
    // The lambda captures nothing, because sqlite3_exec takes a plain function pointer; rows
    // reaches it through the void pointer instead. Returning 0 lets the query go on to the next
    // row.
    const auto collect = [](void* target, int count, char** columns, char**) {
      std::string& row = static_cast<std::vector<std::string>*>(target)->emplace_back();
      for (int i = 0; i < count; ++i) row += (i ? "|"s : ""s) + columns[i];
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(database_, sql, collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(database_);
    return rows;
  }

 private:
  sqlite3* database_ = nullptr;
};

class PreferencesTest : public testing::Test {
 protected:
  // In a child process without root's privileges: opens the store and exits with 1 after a start-up error.
  [[noreturn]] void OpenAsOrdinaryUser() {
    // Root passes over permission bits, so the permission tests would see no failure if the child
    // stayed root. Exit code 2 keeps a failed drop of privileges apart from the 1 that those tests
    // expect.
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
    try {
      Preferences(folder).SetInt("coins", 1);
    } catch (const StartupError& error) {
      // EXPECT_EXIT matches its pattern against the child's standard error, so the message has to
      // be logged before the exit.
      LogError(error.what());
      _exit(1);
    }
    // _exit runs no destructors of the fixture, so the child's copy of temp is not destroyed while
    // the parent still uses the folder.
    _exit(0);
  }

  test::TempDir temp;
  const fs::path folder = temp.path();
  const fs::path file = folder / Preferences::kFileName;
  const fs::path aside = file.string() + ".damaged";
};

TEST_F(PreferencesTest, ValuesAndDeletionsSurviveReopening) {
  // Serves as key and as value. The quote would end a string in SQL put together from text, and
  // the s suffix keeps the NUL and what follows it, where a plain char pointer would stop.
  const std::string hostile = "x'); DROP TABLE prefs; --\0 水"s;
  {
    Preferences store(folder / "new/folder");
    store.SetInt("int", 1);
    store.SetInt("int", INT_MIN);
    store.SetInt("long", 5'000'000'000);
    store.SetFloat("float", 0.19f);
    store.SetString(hostile, hostile);
    store.SetString("empty", {});
    store.SetString("digits", "007");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    store.Save();
  }
  Preferences store(folder / "new/folder");
  EXPECT_EQ(store.GetInt("int"), INT_MIN);
  EXPECT_EQ(store.GetLong("long"), 5'000'000'000);
  // 5,000,000,000 does not fit an int: GetInt clamps it to INT_MAX, neither wrapping it to
  // 705,032,704 nor giving the fallback.
  EXPECT_EQ(store.GetInt("long"), INT_MAX);
  EXPECT_EQ(store.GetFloat("float"), 0.19f);
  EXPECT_EQ(store.GetString(hostile), hostile);
  // A stored empty string is a value, so the fallback must not appear.
  EXPECT_EQ(store.GetString("empty", "absent"), "");
  EXPECT_EQ(store.GetString("digits"), "007");
  EXPECT_FALSE(store.HasKey("gone"));

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("int"));
  EXPECT_FALSE(Preferences(folder / "new/folder").HasKey("int"));
}

TEST_F(PreferencesTest, AValueOfAnotherKindIsReadOnlyWhenItConvertsExactly) {
  Preferences store(folder);
  // An empty optional means that the text has no exact conversion: the getters must then give
  // their fallbacks, -1 and 0.7, and FindLong nothing.
  const auto expect = [&](const std::string& text, std::optional<std::int64_t> integer,
                          std::optional<float> real) {
    store.SetString("key", text);
    EXPECT_EQ(store.GetLong("key", -1), integer.value_or(-1)) << text;
    EXPECT_EQ(store.FindLong("key"), integer) << text;
    EXPECT_EQ(store.GetFloat("key", 0.7f), real.value_or(0.7f)) << text;
  };
  expect("15", 15, 15);
  expect("-9223372036854775808", INT64_MIN, -0x1p63f);
  // This is 2^63, one past INT64_MAX, so it reads as a real only, while -2^63 above fits both
  // kinds.
  expect("9223372036854775808", std::nullopt, 0x1p63f);
  expect("0.5", std::nullopt, 0.5f);
  // Exponent form is read as a real but not as an integer, even though 1000 is whole.
  expect("1e3", std::nullopt, 1000);
  // The whole text has to be the number: spaces, a plus sign, a hex prefix or trailing letters
  // spoil it. 1e99 is well formed but past float's range.
  for (const char* unclean : {"", " 15", "15 ", "+15", "0x10", "15a", "nan", "inf", "1e99"})
    expect(unclean, std::nullopt, std::nullopt);

  // A real converts when it is whole and within 64 bits: 2^63 is refused, -2^63 is exactly
  // INT64_MIN, and negative zero becomes 0.
  const std::pair<float, std::optional<std::int64_t>> reals[] = {
      {15, 15}, {-0.0f, 0}, {0.19f, std::nullopt}, {0x1p63f, std::nullopt}, {-0x1p63f, INT64_MIN}};
  for (const auto& [real, integer] : reals) {
    store.SetFloat("key", real);
    EXPECT_EQ(store.FindLong("key"), integer) << real;
  }
  store.SetFloat("key", 0.19f);
  // The float nearest to 0.19 is about 0.189999998; the text is the short form that reads back as
  // the same float.
  EXPECT_EQ(store.GetString("key"), "0.19");
  EXPECT_EQ(store.GetInt("key", -1), -1);
  store.SetInt("key", 5);
  EXPECT_EQ(store.GetFloat("key", 0.7f), 5.0f);
  EXPECT_EQ(store.GetString("key", "null"), "5");
  EXPECT_EQ(Preferences(folder).GetInt("key"), 5);
  EXPECT_EQ(store.FindLong("absent"), std::nullopt);
}

TEST_F(PreferencesTest, ANumberReadAsTextLastsUntilItsKeyChanges) {
  Preferences store(folder);
  store.SetInt("a", 5);
  store.SetFloat("b", 2.5f);
  // The view points at text the store keeps for the number. A hundred new keys and a second number
  // read as text give the store cause to move its contents, and the view must still read "5"
  // afterwards.
  const std::string_view a = store.ViewString("a");
  for (int i = 0; i < 100; ++i) store.SetInt("other" + std::to_string(i), i);
  EXPECT_EQ(store.ViewString("b"), "2.5");
  EXPECT_EQ(a, "5");
  // A change to the key ends the life of its view, so a is not read again from here on.
  store.SetInt("a", 6);
  EXPECT_EQ(store.ViewString("a"), "6");
  store.DeleteKey("a");
  EXPECT_EQ(store.ViewString("a", "gone"), "gone");
}

TEST_F(PreferencesTest, ValuesThatAnotherProgramStoredInTheirOwnFormAreReadAsTheyStand) {
  // Puts the file and its table in place before the plain connection inserts into it.
  Preferences(folder).SetInt("seed", 1);
  // The columns are key, kind and value, with kind 0 for an int, 1 for a float and 2 for a string.
  // SQLite lets the value's own type differ from the kind, and reading goes by the value: '15'
  // under kind 0 gives 15, while 2.5 under kind 0 is readable as a float but not as an int.
  Outsider(file).Run(
      "INSERT INTO prefs VALUES ('null', 0, NULL), ('text in an int', 0, 'x'), ('digits in an int', 0, "
      "'15'), "
      "('int in a text', 2, 7), ('real in an int', 0, 2.5), ('blob', 2, x'6869'), ('unknown kind', 9, 1)");
  const Preferences store(folder);
  EXPECT_FALSE(store.HasKey("null"));
  EXPECT_FALSE(store.HasKey("unknown kind"));
  EXPECT_EQ(store.GetInt("text in an int", -1), -1);
  EXPECT_EQ(store.GetInt("digits in an int"), 15);
  EXPECT_EQ(store.GetString("int in a text"), "7");
  EXPECT_EQ(store.GetInt("real in an int", -1), -1);
  EXPECT_EQ(store.GetFloat("real in an int"), 2.5f);
  // The blob's bytes 68 and 69 are the letters h and i.
  EXPECT_EQ(store.GetString("blob"), "hi");
}

TEST_F(PreferencesTest, AStoredRealThatIsNoFiniteFloatIsNoValue) {
  Preferences(folder).SetInt("seed", 1);
  // SQLite keeps NaN as NULL; 1e39 and more are past float's range.
  Outsider(file).Run(
      "INSERT INTO prefs VALUES ('infinity', 1, 9e999), ('minus infinity', 1, -9e999), ('nan', 1, 0.0 / 0), "
      "('past float', 1, 1e300), ('largest', 1, 3.4028234e38)");
  const Preferences store(folder);
  for (const char* key : {"infinity", "minus infinity", "nan", "past float"}) {
    EXPECT_EQ(store.GetFloat(key, 0.7f), 0.7f) << key;
    EXPECT_EQ(store.FindLong(key), std::nullopt) << key;
  }
  // As a double this lies just under the largest float and rounds to it, so it still counts as
  // finite.
  EXPECT_EQ(store.GetFloat("largest"), 3.4028234e38f);
}

TEST_F(PreferencesTest, EverySetIsInTheFileAtOnceInTheDocumentedForm) {
  Preferences store(folder);
  store.SetInt("a", 7);
  store.SetFloat("b", 0.5f);
  store.SetString("c", "text");
  // The store is still open here, so the rows were committed by the setters themselves and not by
  // its destructor.
  Outsider outsider(file);
  EXPECT_THAT(outsider.Run("SELECT key, kind, value FROM prefs ORDER BY key"),
              ElementsAre("a|0|7", "b|1|0.5", "c|2|text"));
  // WAL mode is recorded in the database file, so a connection that never asked for it reports it
  // too.
  EXPECT_THAT(outsider.Run("PRAGMA journal_mode"), ElementsAre("wal"));
}

TEST_F(PreferencesTest, AKillLosesNoCommittedValueAndSplitsNoTransaction) {
  constexpr int kRoundsBeforeKill = 700;  // enough for the journal to have been folded into the file
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(channel[0]);
    Preferences store(folder);
    for (int round = 1;; ++round) {
      store.SetInt("round" + std::to_string(round), round);
      // The round is announced after SetInt has returned, so every number the parent reads stands
      // for a value that must survive the kill.
      if (write(channel[1], &round, sizeof round) != sizeof round) _exit(1);
      const Preferences::Transaction both(store);
      store.SetInt("left", round);
      store.SetInt("right", round);
    }
  }
  // The parent's copy of the writing end has to go, or read() would wait forever instead of
  // meeting the end of the file once the child is dead.
  close(channel[1]);
  int committed = 0;
  // The pipe may still hold announcements when the child dies. The loop drains them, so committed
  // can end above 700.
  while (read(channel[0], &committed, sizeof committed) == sizeof committed) {
    if (committed == kRoundsBeforeKill) kill(child, SIGKILL);
  }
  close(channel[0]);
  waitpid(child, nullptr, 0);

  ASSERT_GE(committed, kRoundsBeforeKill);
  const Preferences store(folder);
  for (int round = 1; round <= committed; ++round)
    ASSERT_EQ(store.GetInt("round" + std::to_string(round)), round);
  // The pair is set after its round is announced, so the kill may come before that commit: with
  // 700 announced, left is 699 or 700, and right must agree with it.
  EXPECT_GE(store.GetInt("left"), committed - 1);
  EXPECT_EQ(store.GetInt("left"), store.GetInt("right"));
}

TEST_F(PreferencesTest, ATransactionReachesTheFileOnlyWhenTheOutermostEnds) {
  Preferences store(folder);
  {
    const Preferences::Transaction outer(store);
    {
      const Preferences::Transaction inner(store);
      store.SetInt("coins", 5);
    }
    // The store sees its own change at once; a second store reads the file, which gets nothing
    // until outer ends.
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_FALSE(Preferences(folder).HasKey("coins"));
  }
  EXPECT_EQ(Preferences(folder).GetInt("coins"), 5);
}

TEST_F(PreferencesTest, AKillAtAnyWriteKeepsATransactionWholeAndTwoLoneSetsApart) {
  test::WatchStoreFiles();
  Preferences store(folder);
  store.SetInt("coins", 500);
  store.SetString("item", "none");
  // Gives coins and item for each captured state of the folder, in order, so that front() is the
  // state before the action and back() the one after it.
  const auto crashAt = [&](const std::function<void()>& action) {
    test::CrashPoints points(folder);
    action();
    return test::StoredValues(points.Finish(), {"coins", "item"});
  };
  using Values = std::vector<std::string>;
  const Values before{"500", "none"}, after{"300", "mask"};

  const auto together = crashAt([&] {
    const Preferences::Transaction purchase(store);
    store.SetInt("coins", 300);
    store.SetString("item", "mask");
  });
  // Two states would be just before and after. More than two show that writes in between were
  // caught, without which the loop below would prove little.
  ASSERT_GT(together.size(), 2u) << "no write was seen";
  EXPECT_EQ(together.front(), before);
  EXPECT_EQ(together.back(), after);
  for (const Values& values : together) EXPECT_THAT(values, testing::AnyOf(before, after));

  store.SetInt("coins", 500);
  store.SetString("item", "none");
  const auto apart = crashAt([&] {
    store.SetInt("coins", 300);
    store.SetString("item", "mask");
  });
  // The counterpart to the transaction: a kill between two lone sets can leave 300 coins and no
  // mask, which also shows that the capture is able to see a purchase cut in half.
  EXPECT_THAT(apart, testing::Contains(Values{"300", "none"}));
}

TEST_F(PreferencesTest, ATransactionLeftByAnExceptionTakesItsChangesBack) {
  Preferences store(folder);
  store.SetInt("coins", 500);
  store.SetFloat("speed", 0.5f);
  store.SetString("gone", "x");
  // Has the store make the text of a number before the transaction. After the change to 2 and the
  // roll-back, the text must be "0.5" again along with the value.
  const std::string_view speedText = store.ViewString("speed");
  ASSERT_EQ(speedText, "0.5");
  struct Crash {};
  try {
    const Preferences::Transaction outer(store);
    store.SetInt("coins", 300);
    try {
      const Preferences::Transaction inner(store);
      store.SetInt("coins", 100);
      store.SetString("mask", "owned");
      throw Crash();
    } catch (const Crash&) {
    }
    // Only the inner one is undone: the outer goes on and ends as it will.
    EXPECT_EQ(store.GetInt("coins"), 300);
    EXPECT_FALSE(store.HasKey("mask"));
    // The outer transaction changes a key, deletes one, adds one and clears the rest, so its
    // undoing has to cover each of these, and the 300 set before the inner one as well.
    store.SetFloat("speed", 2);
    store.DeleteKey("gone");
    store.SetInt("new", 1);
    store.DeleteAll();
    throw Crash();
  } catch (const Crash&) {
  }
  const Preferences reopened(folder);
  // The open store shows that its values in memory were restored, the reopened one that the file
  // kept none of the changes. The cast gives the braced list a single element type, as &store
  // alone would be a pointer to non-const.
  for (const Preferences* reader : {static_cast<const Preferences*>(&store), &reopened}) {
    EXPECT_EQ(reader->GetInt("coins"), 500);
    EXPECT_EQ(reader->GetFloat("speed"), 0.5f);
    EXPECT_EQ(reader->ViewString("speed"), "0.5");
    EXPECT_EQ(reader->GetString("gone"), "x");
    EXPECT_FALSE(reader->HasKey("mask"));
    EXPECT_FALSE(reader->HasKey("new"));
  }

  // What an ordinary end commits is kept.
  {
    const Preferences::Transaction purchase(store);
    store.SetInt("coins", 200);
  }
  EXPECT_EQ(Preferences(folder).GetInt("coins"), 200);
}

TEST_F(PreferencesTest, AChangeThatMetALockBeforeATransactionIsStillWrittenAfterItsRollBack) {
  Preferences store(folder);
  store.SetInt("seed", 1);
  {
    Outsider outsider(file);
    // Takes the write lock at once, while readers of a WAL database can carry on.
    outsider.Run("BEGIN IMMEDIATE");
    const test::LogCapture log;
    store.SetInt("coins", 5);  // stays unwritten while the lock holds
    outsider.Run("ROLLBACK");
  }
  try {
    const Preferences::Transaction purchase(store);
    store.SetInt("coins", 1);
    store.SetInt("item", 1);
    throw std::runtime_error("crash");
  } catch (const std::runtime_error&) {
  }
  // The roll-back leads to 5, the value still waiting to be written when the transaction began,
  // and not to a missing key.
  EXPECT_EQ(store.GetInt("coins"), 5);
  // The first set to find the file unlocked has to carry the waiting coins along with its own
  // value.
  store.SetInt("energy", 2);
  const Preferences reopened(folder);
  EXPECT_EQ(reopened.GetInt("coins"), 5);
  EXPECT_FALSE(reopened.HasKey("item"));
}

TEST_F(PreferencesTest, EachDamagedFileIsReportedAndKeptUnderItsOwnName) {
  {
    Preferences store(folder);
    for (int i = 0; i < 500; ++i) store.SetInt("key" + std::to_string(i), i);
  }
  // Read after the store has closed, when SQLite has folded the journal into the main file; before
  // that, rows could still stand in the journal alone.
  const std::string sound = *ReadFile(file);
  // Each suffix is what the kept copy gets when earlier names are taken: the first goes to the
  // plain aside path, the next ones to "-2" and "-3". The last case overwrites 64 bytes from
  // offset 8192 + 64 on.
  const std::pair<std::string, std::string> cases[] = {
      {"", "these bytes are no database"},
      {"-2", sound.substr(0, sound.size() / 2)},
      {"-3",
       std::string(sound).replace(2 * 4096, 64, 64, '\xFF')},  // the key index, which a load never reads
  };
  for (const auto& [suffix, content] : cases) {
    WriteFile(file, content);
    // Opened before the store, because the damage is reported while the store is being
    // constructed.
    const test::LogCapture log;
    Preferences store(folder);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("kept as " + aside.string() + suffix + " ")));
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("coins", 3);
    EXPECT_EQ(Preferences(folder).GetInt("coins"), 3);
  }
  // Compared after the loop, so that a later round overwriting an earlier copy would show.
  for (const auto& [suffix, content] : cases)
    EXPECT_TRUE(ReadFile(aside.string() + suffix) == content) << suffix;
}

TEST_F(PreferencesTest, AStoreOfAnotherSchemaIsKeptByteForByte) {
  const char* const schemas[] = {
      "CREATE TABLE prefs(key TEXT, kind INTEGER, value)",  // no key to replace rows by
      "CREATE TABLE prefs(name TEXT PRIMARY KEY, data)",
      "CREATE VIEW prefs AS SELECT 1 AS key",
  };
  for (const char* schema : schemas) {
    // An empty folder for each schema keeps the plain aside name free, so no numbered suffix comes
    // into play.
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
      Outsider outsider(file);
      outsider.Run(schema);  // in the rollback journal SQLite starts a file with
    }
    const std::string original = *ReadFile(file);
    const test::LogCapture log;
    Preferences(folder).SetInt("coins", 3);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("kept as " + aside.string() + " "))) << schema;
    // Switching the file to WAL would rewrite bytes of its header, so equal bytes show that the
    // foreign file was not converted before it was set aside.
    EXPECT_TRUE(ReadFile(aside) == original) << schema;
    EXPECT_FALSE(fs::exists(aside.string() + "-wal")) << schema;
    EXPECT_EQ(Preferences(folder).GetInt("coins"), 3) << schema;
  }
}

TEST_F(PreferencesTest, ALockedStoreIsAStartupErrorAndIsLeftAlone) {
  Preferences(folder).SetInt("coins", 5);
  {
    Outsider outsider(file);
    // Exclusive locking mode keeps readers out as well, so the store cannot even load. Under the
    // BEGIN IMMEDIATE of other tests it opens, and its writes alone have to wait.
    outsider.Run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    EXPECT_THAT([&] { Preferences store(folder); }, ThrowsMessage<StartupError>(HasSubstr("locked")));
  }
  EXPECT_FALSE(fs::exists(aside));
  EXPECT_EQ(Preferences(folder).GetInt("coins"), 5);
}

TEST_F(PreferencesTest, ChangesThatMeetALockAreReportedOnceAndWrittenLater) {
  // With the file and its table in place before the lock, opening the store must need no write and
  // log nothing.
  Preferences(folder).SetInt("gone", 1);
  Outsider outsider(file);
  outsider.Run("BEGIN IMMEDIATE");
  const test::LogCapture log;
  Preferences store(folder);
  EXPECT_THAT(log.lines(), IsEmpty());

  store.SetInt("coins", 5);
  store.DeleteKey("gone");
  EXPECT_EQ(store.GetInt("coins"), 5);
  // Two changes met the lock, but a single line is logged.
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("locked")));

  outsider.Run("ROLLBACK");
  store.SetInt("energy", 2);
  // One later set brings everything up to date: coins arrives and gone disappears, though neither
  // call was repeated.
  EXPECT_THAT(outsider.Run("SELECT key, value FROM prefs ORDER BY key"), ElementsAre("coins|5", "energy|2"));
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsAStartupError) {
  // A plain file stands where a folder is needed, which fails for root too.
  WriteFile(folder / "file", "");
  EXPECT_THAT([&] { Preferences store(folder / "file/below"); },
              ThrowsMessage<StartupError>(HasSubstr("file/below")));

  // Mode 0555 allows listing and entering the folder but not creating the database in it.
  fs::permissions(folder, fs::perms(0555));
  EXPECT_EXIT(OpenAsOrdinaryUser(), testing::ExitedWithCode(1), "Permission denied");
  fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(PreferencesTest, AFileThatMayNotBeWrittenOrReadStopsTheStartAndIsLeftAlone) {
  Preferences(folder).SetInt("coins", 5);
  const std::string sound = *ReadFile(file);
  // A test run as root has its child continue as another user, so the folder is opened to
  // everybody and the file's own mode is all that can fail.
  fs::permissions(folder, fs::perms::all);
  // The messages are regular expressions: the dots in ".chmod u.rw " each match one character,
  // such as a plus that would otherwise be an operator.
  const std::pair<fs::perms, const char*> cases[] = {
      {fs::perms(0444), "cannot be written"},
      {fs::perms::none,
       "may not read it. It is left as it is: give it back read and write permission .chmod u.rw "},
      {fs::perms(0222), "may not read it"},
  };
  for (const auto& [permissions, message] : cases) {
    fs::permissions(file, permissions);
    EXPECT_EXIT(OpenAsOrdinaryUser(), testing::ExitedWithCode(1), message);
    EXPECT_FALSE(fs::exists(aside));
    // Comes before the comparison, which could not read the file either when the test runs as an
    // ordinary user.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(ReadFile(file) == sound);
  }

  // Something that is no file at all is set aside like a damaged one.
  fs::remove(file);
  fs::create_directory(file);
  const test::LogCapture log;
  Preferences(folder).SetInt("coins", 1);
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("kept as")));
  EXPECT_TRUE(fs::is_directory(aside));
}

}  // namespace
}  // namespace engine
