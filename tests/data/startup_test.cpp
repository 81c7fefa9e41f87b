/*
 * Checks what a launch does with the saved game: it writes defaults, renews tuning for a new
 * version, repairs the tutorial stage, and refuses level files with too little to play. Most tests
 * change the stored entries or the simulated application, relaunch, and then read the result
 * through dm() or straight from the database file. The later tests cover behaviour after the
 * launch, such as language, fonts, plural forms, music during ads and the canvas beside a banner.
 * The configuration must be set before the relaunch that is to see it.
 */
#include <sqlite3.h>

#include <set>

#include "ads/ads_manager.h"
#include "data/settings.h"
#include "engine/core/startup_error.h"
#include "engine/graphics/camera.h"
#include "engine/services/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fonts.h"
#include "tests/data/data_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/matchers.h"

namespace game {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(KeyTable, NoTwoRowsShareAKey) {
  std::set<std::string_view> names;
// Each row of the included table expands to one insertion, and the insertion fails if the name is
// already taken. Two keys with one name would overwrite each other's entry.
#define RECORD(kind, key, code) EXPECT_TRUE(names.insert(Keys::key.name()).second) << #key;
#include "data/key_table.inc"
  // The smallest 64-bit number has the longest decimal form, 20 characters with its sign, so the
  // name has to leave room for it.
  EXPECT_EQ(Keys::specialOfferPrefix[INT64_MIN].name(), "zvrn.ksopr-9223372036854775808");
}

// Gives the tests a second way into the saved game, past the data store, and launches with another
// version or system language.
class StartupTest : public DataFixture {
 protected:
  // Runs SQL on the saved game as another program would, and answers the last row's first column.
  std::string Sql(const char* sql) {
    sqlite3* file = nullptr;
    sqlite3_open((sim.config().dataDir / engine::Preferences::kFileName).c_str(), &file);
    std::string answer;
    // SQLite calls this once per row, so each row overwrites the one before. A statement without
    // rows leaves the answer empty.
    const auto keep = [](void* target, int, char** columns, char**) {
      *static_cast<std::string*>(target) = columns[0];
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(file, sql, keep, &answer, nullptr), SQLITE_OK) << sqlite3_errmsg(file);
    sqlite3_close(file);
    return answer;
  }

  void RelaunchAsVersion(const char* version) {
    sim.config().application.version = version;
    Relaunch();
  }

  void FirstLaunchOn(const char* systemLanguage) {
    // The stored entries go first, so that the launch finds no earlier language choice and has to
    // look at the system's.
    PreferenceStore().DeleteAll();
    sim.config().application.systemLanguage = systemLanguage;
    Relaunch();
  }

  static const std::string& textCode() { return engine::Service<engine::Localization>().code(); }
  // Tests compare the returned pointers, which works because loading the same path again gives the
  // same font.
  static const engine::Font* Font(const char* path) { return engine::Service<engine::Fonts>().Load(path); }
};

TEST_F(StartupTest, TheDefaultsAreWrittenWithTheirKinds) {
  PreferenceStore().DeleteAll();
  dm().SetDefaultSettings();
  // The numbered entries are counted apart from the rest. A default that is added or removed
  // changes one of the two counts.
  EXPECT_EQ(Sql("SELECT count(*) FROM prefs WHERE key NOT GLOB 'zvrn.kmf[0-9]*'"), "121");
  EXPECT_EQ(Sql("SELECT count(*) FROM prefs WHERE key GLOB 'zvrn.kmf[0-9]*'"), "15");
  // The middle figure is the stored kind: 0 for a whole number, 1 for a float and 2 for text. The
  // last entry therefore keeps 200 as text, and reading it as a number has to allow for that.
  EXPECT_EQ(
      Sql("SELECT group_concat(key || '/' || kind || '/' || value, ', ') FROM (SELECT * FROM prefs WHERE key "
          "IN "
          "('zvrn.kenm', 'zvrn.kisab', 'zvrn.kminf7', 'zvrn.knw', 'zvrn.kpse', 'zvrn.krvcs') ORDER BY key)"),
      "zvrn.kenm/0/5, zvrn.kisab/0/1, zvrn.kminf7/2/3:5:10:15:20:25:30, zvrn.knw/2/, zvrn.kpse/1/30.0, "
      "zvrn.krvcs/2/200");
  EXPECT_EQ(dm().rateUsUrl(), Settings::Current().rateUsUrlAndroid);
}

TEST_F(StartupTest, OnlyANewVersionRewritesTheTuningAndProgressIsKept) {
  EXPECT_EQ(dm().appVersion(), engine::Application::BuildVersion());
  dm().setTutorialStage(TutorialStage::Complete);
  dm().setCoinsCount(70);
  dm().StageCompleted(0, 2);
  dm().PurchaseMask(3);
  // The value 9 differs from the default of 5, so it shows when the tuning is rewritten: it
  // survives a relaunch with the same version and is gone after one with a new version.
  Keys::energyMax.Set(9);

  Relaunch();
  EXPECT_EQ(dm().energyMax(), 9);

  RelaunchAsVersion("next");
  EXPECT_EQ(dm().appVersion(), "next");
  EXPECT_EQ(dm().energyMax(), 5);
  EXPECT_EQ(dm().coinsCount(), 70);
  EXPECT_EQ(dm().storyStages(), "2 0");
  EXPECT_TRUE(dm().IsMaskPurchased(3));
}

// A launch's subscribers go with it, though the data store's events are static: one that pointed into the
// last launch would be called on objects that are gone.
TEST_F(StartupTest, ARelaunchStartsWithNoSubscribersOfTheStoresEvents) {
  std::string heard;
  // The tag tells the launches apart. A subscriber left over from the first one would add another
  // "a" after the relaunch.
  const auto subscribeAll = [&](char tag) {
    DataManager::OnCoinsChanged.Subscribe([&heard, tag] { heard += tag; });
    DataManager::OnScoreChanged.Subscribe([&heard, tag](int) { heard += tag; });
    DataManager::OnStarsChanged.Subscribe([&heard, tag](int) { heard += tag; });
  };
  const auto raiseAll = [] {
    dm().setTutorCoins(1);
    dm().setCurrentScore(2);
    dm().setStageStarsCollected(3);
  };
  subscribeAll('a');
  raiseAll();
  EXPECT_EQ(heard, "aaa");

  Relaunch();
  raiseAll();
  EXPECT_EQ(heard, "aaa");
  subscribeAll('b');
  raiseAll();
  EXPECT_EQ(heard, "aaabbb");
}

TEST_F(StartupTest, DefaultsThatWereCutShortAreNotTakenAsWritten) {
  // The trigger makes the insertion of this one entry fail, so writing the defaults breaks off
  // partway. The entry is deleted first, so that it has to be inserted anew.
  Sql("DELETE FROM prefs WHERE key = 'zvrn.krusm';"
      "CREATE TRIGGER cut BEFORE INSERT ON prefs WHEN new.key = 'zvrn.krusm' BEGIN SELECT raise(ABORT, "
      "'cut'); END");
  const test::LogCapture quiet;
  RelaunchAsVersion("next");
  sim.Relaunch();
  // A stored version marks the defaults as complete. If it were saved although the writing failed,
  // the next launch would skip them and the gap would stay.
  EXPECT_NE(Keys::appVersion.Get(), "next");

  Sql("DROP TRIGGER cut");
  Relaunch();
  // The answer depends on the entry that was cut, so it shows that a second launch of the same
  // version wrote the defaults after all.
  EXPECT_TRUE(dm().ShowRateUsAfterLevel(3));
}

TEST_F(StartupTest, AnUnfinishedTutorialStartsOverAndLosesWhatItHandedOut) {
  dm().setTutorialStage(TutorialStage::CloseMissions);
  dm().StageCompleted(0, 3);
  dm().setTutorCoins(300);
  Relaunch();
  EXPECT_EQ(dm().tutorialStage(), TutorialStage::Controls);
  EXPECT_EQ(dm().storyStages(), "0");
  // The sum also catches coins that were moved from one count to the other instead of being
  // dropped.
  EXPECT_EQ(dm().coinsCount() + dm().tutorCoins(), 0);
}

TEST_F(StartupTest, AnUnreadableTutorialStageNeverCostsTheStoryProgress) {
  // Each change damages the kind or the value of the stored stage: text instead of a number, a
  // missing value, a fraction, or a number out of range such as 256, which would become 0 if it
  // were cut to one byte. The story has four records, more than the tutorial can open, so it must
  // be kept in every case.
  const struct {
    const char* change;
    const char* storyAfter;  // of the records "0 0 0 1"
  } cases[] = {
      {"SET kind = 2, value = '15'", "0 0 0 1"},
      {"SET kind = 1, value = 15.0", "0 0 0 1"},
      {"SET value = '15'", "0 0 0 1"},
      {"SET value = NULL", "0 0 0 1"},
      {"SET value = -9223372036854775808", "0 0 0 1"},
      {"SET value = 256", "0 0 0 1"},
      {"SET kind = 1, value = 14.5", "0 0 0 1"},
      {"SET kind = 2, value = 'done'", "0 0 0 1"},
      {"SET kind = 2, value = '14'", "0 0 0 1"},  // readable, unfinished, and beyond the tutorial's records
  };
  for (const auto& [change, storyAfter] : cases) {
    // A valid stage is stored again in each round, because the UPDATE needs a row to change and
    // must not build on the damage of the round before.
    dm().setTutorialStage(TutorialStage::Complete);
    dm().setStoryStages("0 0 0 1");
    Sql((std::string("UPDATE prefs ") + change + " WHERE key = 'zvrn.ktst'").c_str());
    const test::LogCapture quiet;
    Relaunch();
    EXPECT_EQ(dm().storyStages(), storyAfter) << change;
    EXPECT_EQ(dm().tutorialComplete(), storyAfter != std::string_view("0")) << change;
  }

  // Without records past the first stage nothing tells a finished tutorial from a first launch.
  dm().setStoryStages("0");
  Sql("DELETE FROM prefs WHERE key = 'zvrn.ktst'");
  Relaunch();
  EXPECT_EQ(dm().tutorialStage(), TutorialStage::Controls);
  dm().setStoryStages("0 0 0 1");
  Sql("DELETE FROM prefs WHERE key = 'zvrn.ktst'");
  Relaunch();
  EXPECT_TRUE(dm().tutorialComplete());
  EXPECT_EQ(dm().storyStages(), "0 0 0 1");
  // The launch also repairs the entry: it is a whole number again and holds 15, the value of
  // Complete.
  EXPECT_EQ(Sql("SELECT kind || '/' || value FROM prefs WHERE key = 'zvrn.ktst'"), "0/15");
}

TEST_F(StartupTest, AnUnfinishedTutorialKeepsTheStoryRecordsItCouldNotHaveLeft) {
  constexpr const char* kSeven = "3:1 2 3 1 3:1 2 0";
  // The number of records decides, not the stored stage. Two finished stages leave at most three
  // records, as in "3:1 2:1 0", so these are dropped. "3 2 0 0" has a fourth, which only a player
  // past the tutorial can have, and is kept even though the stage says 14.
  const struct {
    int stage;
    const char* records;
    bool kept;
  } cases[] = {
      {0, kSeven, true},     {3, kSeven, true},        {14, kSeven, true},
      {14, "3 2 0 0", true}, {14, "3:1 2:1 0", false},  // the most the tutorial's two stages open
      {5, "2 0", false},     {0, "0", false},
  };
  for (const auto& [stage, records, kept] : cases) {
    SCOPED_TRACE(testing::Message() << stage << " with " << records);
    Keys::tutorialStage.Set(stage);
    dm().setStoryStages(records);
    // The capture has to exist before the relaunch, since the warning is logged during it.
    const test::LogCapture log;
    Relaunch();
    EXPECT_EQ(dm().storyStages(), kept ? records : "0");
    EXPECT_EQ(dm().tutorialComplete(), kept);
    EXPECT_EQ(Sql("SELECT kind || '/' || value FROM prefs WHERE key = 'zvrn.ktst'"), kept ? "0/15" : "0/0");
    const auto warned = testing::Contains(testing::HasSubstr("tutorial stage"));
    // Keeping the records means overruling the stored stage, which is worth a warning. Starting an
    // unfinished tutorial over is the normal course and logs none.
    if (kept) {
      EXPECT_THAT(log.lines(), warned);
    } else {
      EXPECT_THAT(log.lines(), testing::Not(warned));
    }
  }
}

TEST_F(StartupTest, LevelFilesWithNothingToPlayStopTheStartNamingTheFile) {
  using enum SectionType;
  // The fewest one-row sections the arcade needs, with `count` of `kind` in place of its own.
  const auto library = [](SectionType kind, int count) {
    std::string sections;
    for (int k = 0; k < kSectionTypeCount; ++k) {
      const auto type = static_cast<SectionType>(k);
      // The arcade needs 3 Begin, 7 BonusRun and 5 BonusPipes sections, and one of each other type
      // is enough here. The count passed in replaces the figure for one type, so a case can fall
      // short in that type alone.
      int needed = type == Begin ? 3 : type == BonusRun ? 7 : type == BonusPipes ? 5 : 1;
      if (type == kind) needed = count;
      for (int i = 0; i < needed; ++i) sections += Section(type, 1);
    }
    return sections;
  };
  std::string emptySections;
  // The suffix s keeps the zero byte. As a plain literal the text would end there, and the stage
  // below, which begins with one, would be empty.
  for (int i = 0; i < 5'000; ++i) emptySections += "\1\0"s;
  const std::string oneStage = "\0\1\1\3"s;
  // Tutorial sections may be missing altogether, so this pair loads and serves as the sound base
  // for the faulty cases.
  LoadLevelFiles(oneStage, library(Tutorial, 0));
  EXPECT_EQ(dm().stagesCount(), 1);

  // Each case spoils one of the two files and leaves the other usable, so the message can only
  // come from the spoiled one. Six BonusRun sections, for example, are one short of the seven
  // needed.
  const struct {
    std::string stages, sections;
    const char* message;
  } cases[] = {
      {"", library(Tutorial, 0), "Maps/stages.bytes holds no usable stage"},
      {"\0\0\0\5\0\3"s, library(Tutorial, 0), "Maps/stages.bytes holds no usable stage"},
      {oneStage, "", "Maps/sections.bytes holds 0 usable Begin sections where the arcade needs 3"},
      {oneStage, emptySections, "Maps/sections.bytes holds 0 usable Begin sections"},
      {oneStage, library(BonusRun, 6),
       "Maps/sections.bytes holds 6 usable BonusRun sections where the arcade needs 7"},
      {oneStage, library(Easy, 0) + "\1\14"s + std::string(12, '\3'), "holds 0 usable Easy sections"},
      {oneStage, library(Snake, 0), "holds 0 usable Snake sections"},
  };
  for (const auto& [stages, sections, message] : cases) {
    Relaunch();  // stages add up within a launch
    EXPECT_THAT([&] { LoadLevelFiles(stages, sections); },
                testing::ThrowsMessage<engine::StartupError>(testing::HasSubstr(message)))
        << message;
  }
}

TEST_F(StartupTest, ADebugBuildSkipsTheTutorialOpensTheStagesAndKeepsTheAds) {
  // The purchase is set beforehand so that the false after the launch shows it was cleared. The
  // 151 stages are all open, but without any stars.
  dm().setRcNoAdsPurchased(true);
  sim.config().application.debugBuild = true;
  Relaunch();
  EXPECT_TRUE(dm().tutorialComplete());
  EXPECT_EQ(dm().stagesStars(), std::vector<int>(151, 0));
  EXPECT_FALSE(dm().rcNoAdsPurchased());
}

TEST_F(StartupTest, ListenersOfAnEarlierLaunchAreForgotten) {
  const auto scores = Record(DataManager::OnScoreChanged);
  dm().setCurrentScore(1);
  Relaunch();
  dm().setCurrentScore(2);
  EXPECT_THAT(*scores, ElementsAre(1));
}

// The stored choice is not in use at launch, so choosing it must still switch the texts.
TEST_F(StartupTest, EveryLaunchIsInChineseAndTheStoredChoiceCanBeChosen) {
  FirstLaunchOn("german");
  const auto changes = Record(DataManager::OnLanguageChanged);
  // A name that is not a known language changes neither the stored choice nor the language in use.
  dm().setCurrentLanguage("klingon");
  EXPECT_EQ(Keys::currentLanguage.Get(), "german");
  EXPECT_EQ(dm().currentLanguage(), "chinese");
  EXPECT_EQ(textCode(), "zh-CHT");

  dm().setCurrentLanguage("german");
  EXPECT_EQ(dm().currentLanguage(), "german");
  EXPECT_EQ(textCode(), "de");
  dm().setCurrentLanguage("german");
  // Of the three calls so far only one is reported: the unknown name was refused, and the second
  // "german" was already in use.
  EXPECT_THAT(*changes, ElementsAre("german")) << "the language in use changes nothing";

  dm().setCurrentLanguage("english");
  Relaunch();
  EXPECT_EQ(textCode(), "zh-CHT");
  dm().setCurrentLanguage("english");
  EXPECT_EQ(textCode(), "en");
  dm().setCurrentLanguage("chinese");
  EXPECT_EQ(Keys::currentLanguage.Get(), "chinese");
  EXPECT_EQ(textCode(), "zh-CHT");

  // This system language has no choice of its own, and english is stored in its place.
  FirstLaunchOn("chinesesimplified");
  EXPECT_EQ(Keys::currentLanguage.Get(), "english");
}

TEST_F(StartupTest, TheFontFollowsTheLanguage) {
  EXPECT_EQ(dm().activeFont(), Font("Fonts/SimHei-Regular"));
  for (const auto& [language, path] : {std::pair{"korean", "Fonts/bm_hanna_old-Regular"},
                                       {"russian", "Fonts/ql_pxl_01-Regular"},
                                       {"japanese", "Fonts/SimHei-Regular"}}) {
    dm().setCurrentLanguage(language);
    // Checked separately, because two fonts that both failed to load would be equal as null
    // pointers.
    EXPECT_NE(dm().activeFont(), nullptr);
    EXPECT_EQ(dm().activeFont(), Font(path)) << language;
  }
}

TEST_F(StartupTest, PluralKeysFollowTheLanguagesNumberOfForms) {
  const std::string prefix = "str.notification.localOffer.spin";
  const auto expectForm = [&](const char* suffix, std::initializer_list<int> numbers) {
    for (const int number : numbers)
      EXPECT_EQ(dm().GetKeyWithPrefixForNumber(prefix, number), prefix + suffix) << number;
  };
  dm().setCurrentLanguage("russian");
  // In Russian the last digits decide: 21 and 101 go with 1, and 22 and 104 go with 2. Numbers
  // ending in 11 to 14 are the exception, so 11 and 111 take the third form along with 0 and 5.
  expectForm(".1", {1, 21, 101});
  expectForm(".2", {2, 4, 22, 104});
  expectForm(".5", {0, 5, 11, 14, 25, 111, -1});
  dm().setCurrentLanguage("english");
  // English has two forms, and only 1 itself takes the first, so 21 is plural here.
  expectForm(".1", {1});
  expectForm(".2", {0, 2, 5, 21});
}

TEST_F(StartupTest, ACountdownShowsItsTwoLargestUnits) {
  dm().setCurrentLanguage("french");
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the seconds are dropped as the third
  // unit. The second unit is shown even when it is 0, and below a minute the seconds stand alone.
  for (const auto& [seconds, text] : {std::pair{3725, "1 h 2 min"},
                                      {3600, "1 h 0 min"},
                                      {3599, "59 min 59 s"},
                                      {60, "1 min 0 s"},
                                      {59, "59 s"},
                                      {0, "0 s"}}) {
    EXPECT_EQ(dm().TimeToString(seconds), text);
  }
}

TEST_F(StartupTest, AnAdSilencesTheMusicAndThenRestoresThePlayersChoice) {
  const auto mutes = Record(DataManager::OnMusicMute);
  const auto playAd = [] {
    AdsManager::Instance()->OnPlaceStarted.Raise(AdPlace::gameOver);
    AdsManager::Instance()->OnPlaceFinished.Raise(AdPlace::gameOver);
  };
  playAd();
  dm().setMuteMusic(true);
  playAd();
  // The first ad mutes and unmutes. The player's own choice adds the third value, and the second
  // ad then ends with true, because the end of an ad restores that choice instead of always
  // switching the music on.
  EXPECT_THAT(*mutes, ElementsAre(true, false, true, true, true));
}

TEST_F(StartupTest, ABannerTakesItsShareOfTheCanvasFromItsOwnSide) {
  AdsManager& ads = *AdsManager::Instance();
  ads.OnBannerStarted.Raise(AdsManager::kBannerTop, 0.1f);  // there is no canvas yet

  engine::NewObject("camera").AddComponent<engine::Camera>().orthographicSize = 2;
  const engine::RectTransform& rect =
      engine::NewObject("canvas").AddComponent<engine::Canvas>().rectTransform();
  const auto expectCanvas = [&](float height, float offset) {
    sim.Step();
    EXPECT_THAT(rect.sizeDelta(), test::IsNear({400 * engine::Camera::aspect(), height}));
    EXPECT_THAT(rect.anchoredPosition(), test::IsNear({0, offset}));
  };
  ads.OnBannerStarted.Raise(AdsManager::kBannerTop, 0.1f);
  // The canvas is 400 units high and the camera shows a height of 4, twice its size of 2. A top
  // banner of 0.1 leaves 400 - 40 = 360 units, and the centre moves down by half of 0.1 * 4, which
  // is 0.2.
  expectCanvas(360, -0.2f);
  ads.OnBannerStarted.Raise(AdsManager::kBannerBottom, 0.25f);
  // The bottom banner replaces the top one instead of adding to it: 400 - 100 = 300, and the
  // centre moves up by half of 0.25 * 4.
  expectCanvas(300, 0.5f);
  ads.OnBannerFinished.Raise(AdsManager::kBannerBottom);
  expectCanvas(400, 0);
}

TEST_F(StartupTest, RecordingIsOffUntilSwitchedOnAndIsStoredInverted) {
  EXPECT_TRUE(dm().deactivateRec());
  dm().setDeactivateRec(false);
  EXPECT_FALSE(dm().deactivateRec());
  // The stored 1 means that recording is on, the opposite of what deactivateRec() answers, so code
  // that reads the entry directly has to invert it.
  EXPECT_EQ(PreferenceStore().GetInt("zvrn.kdr"), 1);
}

}  // namespace
}  // namespace game
