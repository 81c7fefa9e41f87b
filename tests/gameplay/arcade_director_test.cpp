/*
 * Starts arcade runs through the game's state controller and checks what the director then does:
 * which sections it queues, and when zones, bonus zones, power-ups, wind, lava, monkeys and snakes
 * begin and end. The director fixture listens to the static OnSectionQueued event and writes down
 * the queued sections, so a test can compare kinds, indexes and counts with the sequence it
 * expects. StartArcade has to come before the fixture's other helpers, because it brings up the
 * driver they work on; after that, Next asks for picks directly instead of waiting for the player
 * to climb. The hazard fixture builds on this by moving the run on to zone 2. The snake line tests
 * at the end need no run: they hand rows of walls straight to a static function.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/keys.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "gameplay/objects/cannon_controller.h"
#include "gameplay/objects/monkey_controller.h"
#include "gameplay/objects/monkey_group.h"
#include "gameplay/objects/snake_controller.h"
#include "gameplay/objects/wind_controller.h"
#include "gameplay/player/player_skin.h"
#include "gameplay/run/world_objects.h"
#include "tests/gameplay/hazard_fixture.h"
#include "tests/gameplay/run_fixture.h"

namespace {

using game::GameController;
using game::GameStateController;
namespace Keys = game::Keys;
using game::SectionIndex;
using game::SectionSettings;
using game::SectionType;
using Kind = game::SectionType;

// One section as OnSectionQueued reported it. A count of -1 marks a section the game queued by
// itself, since the fixture knows the count only while Next is running.
struct Queued {
  int count;  // the zone or bonus count before the pick
  Kind kind;
  int index;
  bool inverted;
  bool removeEnemies;
  // Zero or above is a zone's wall style; the bonus zone test expects a negative value for
  // sections built with bonus walls.
  int wallsIndex;
  // Points at the section's tile array without copying it.
  const game::LevelTileType* tiles;
};

// Gives failure messages inside long pick loops the count, kind and index of the pick that broke
// the sequence.
std::string Describe(const Queued& q) {
  return "count " + std::to_string(q.count) + ": kind " + std::to_string(static_cast<int>(q.kind)) + " #" +
         std::to_string(q.index);
}

// An arcade run begun as the hub begins it, with every section the director queues written down.
class ArcadeDirectorTest : public test::RunFixture {
 protected:
  // The event is static while the subscribed lambda holds this fixture's address, so the
  // subscription must be gone before the fixture is destroyed.
  void TearDown() override { GameController::OnSectionQueued.Clear(); }

  void SetUp() override {
    RunFixture::SetUp();
    // The handler runs for sections queued by the game as well as by Next; lastCount_ is how the
    // two are told apart.
    GameController::OnSectionQueued.Subscribe([this](const SectionIndex& s, const SectionSettings& settings) {
      queued_.push_back({lastCount_, static_cast<Kind>(s.type), s.index, s.inverted, s.removeEnemies,
                         settings.wallsIndex, settings.tiles.data()});
    });
  }

  // Completing the tutorial and setting the active stage to -1 is what makes the started game an
  // arcade run. It can be called again within one test, as the tests that loop over cases do. The
  // function has to stay void, because ASSERT_TRUE returns from it.
  void StartArcade() {
    data().setTutorialStage(game::TutorialStage::Complete);
    data().setActiveStage(-1);
    GameStateController& states = *GameStateController::instance;
    // Remembered so that the wait below cannot end on the old driver, which may already have its
    // touches enabled when a running game is restarted.
    GameController* before = test::RunPlayer::driver();
    if (states.gameState() == game::GameState::GameActive) {
      states.RestartGame();  // a fresh game layer, as the pause popup's restart makes
    } else {
      states.setGameState(game::GameState::GameActive);
    }
    // Both conditions are needed: a new driver must have replaced the old one, and it must accept
    // touches, before a test may act on the run.
    ASSERT_TRUE(simulation_.RunUntil(
        [before] { return test::RunPlayer::driver() != before && test::RunPlayer::driver()->touchesEnabled; },
        10));
  }

  // Picks and queues the next section as the top-up does, noting the count it was picked at.
  const Queued& Next() {
    GameController& d = driver();
    // Has to be read before AddGameSection, which moves the count on. While a bonus zone is being
    // built its own count applies, and the zone count stands still.
    lastCount_ = d.generateBonusSections() ? d.bonusSectionsCount() : d.mapSectionsCount();
    d.AddGameSection(d.CalculateNextGameSection());
    // Back to -1, so that sections the game queues during later simulation steps are not credited
    // with this pick's count.
    lastCount_ = -1;
    // Relies on AddGameSection raising the event before it returns. The reference points into a
    // vector that grows with the next queued section, so callers that keep a pick across further
    // picks copy it.
    return queued_.back();
  }
  // Queues until the next pick comes at this zone count.
  void NextUntilCount(int count) {
    // Queues nothing if the count already matches. The guard of 200 is well above the longest
    // cycle used here, 14 + 20 = 34 picks, so it stops the loop only when the count never comes
    // round.
    for (int guard = 0; driver().mapSectionsCount() != count && guard < 200; ++guard) Next();
    ASSERT_EQ(driver().mapSectionsCount(), count);
  }

  // A random draw moves the chosen section to the end of its kind's list, so a drawn pick carries
  // this index whichever layout it is.
  static int Last(Kind kind) { return data().SectionsCountOfType(kind) - 1; }

  // A bonus door beside the camera, on the given side.
 public:
  // Only the sign of the side matters to the bonus zone's direction: 1 is right, -1 is left. It is
  // public because the wind test calls it from a lambda through a plain ArcadeDirectorTest
  // reference, which protected access would not allow.
  engine::GameObject& Door(float side) {
    engine::GameObject& door = engine::NewObject("door");
    const engine::Vec2 camera = engine::Camera::main()->transform().localPosition();
    door.transform().setPosition({camera.x + side * 3 * tile(), player().position().y});
    return door;
  }

 protected:
  // Lets the lava rise for one frame, so that the arcade's countdowns run.
  void RunCooldowns(int frames = 1) {
    driver().ActivateLava(true);
    simulation_.Step(frames);
  }

  std::vector<Queued> queued_;
  int lastCount_ = -1;
};

// These sections are queued by the game itself while the run starts, without any call to Next, so
// the test looks at their order in the list and not at their counts.
TEST_F(ArcadeDirectorTest, TheFirstSevenSectionsAreTheShaftAnOpeningAndTheFirstZonesLottery) {
  StartArcade();
  ASSERT_GE(queued_.size(), 7u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(queued_[i].kind, Kind::Begin) << i;
    EXPECT_EQ(queued_[i].index, 0) << i;
    EXPECT_FALSE(queued_[i].inverted) << i;
    EXPECT_FALSE(queued_[i].removeEnemies) << i;
  }
  EXPECT_EQ(queued_[3].kind, Kind::Begin);
  EXPECT_EQ(queued_[3].index, Last(Kind::Begin)) << "drawn from index 2 on and moved to the end";
  for (int i = 4; i < 7; ++i) {
    EXPECT_EQ(queued_[i].kind, Kind::Easy) << "zone 0 draws only Easy by default";
    // Three equal indexes do not mean the same layout three times: each draw moves its section to
    // the end of the list.
    EXPECT_EQ(queued_[i].index, Last(Kind::Easy));
  }
  for (const Queued& q : queued_) EXPECT_EQ(q.wallsIndex, 0) << "the first zone's wall style";
  EXPECT_EQ(driver().currentZone(), 0);
  EXPECT_EQ(driver().mapSectionsInZone(), 10);
  EXPECT_GE(data().maxZone(), 1);
}

// With a length of 10, count 0 is the opening, 1 to 9 are gameplay, 10 is the zone end and 11 to
// 29 are shaft, so a cycle takes 30 picks before the count returns to 0.
TEST_F(ArcadeDirectorTest, AZoneCycleEndsWithItsZoneEndAndTheShaftUntilItWraps) {
  StartArcade();
  struct Cycle {
    int zoneChangesBefore;
    int length;
  };
  // The length of a cycle is read when the count wraps, from the zone in force then.
  for (const Cycle c : {Cycle{0, 10}, Cycle{1, 12}, Cycle{2, 14}}) {
    // Each change is followed by a landing, because the landing is what closes a zone change.
    while (driver().currentZone() < c.zoneChangesBefore) {
      driver().ChangeZone();
      driver().PlayerLandedWithDirection({0, 1});
    }
    // Into the cycle that begins after the change.
    NextUntilCount(1);
    // Going to 1 first matters: if the count were already 0, this call alone would queue nothing
    // and the length would still be that of the earlier zone.
    NextUntilCount(0);
    ASSERT_EQ(driver().mapSectionsInZone(), c.length);
    const Queued opening = Next();
    EXPECT_EQ(opening.kind, Kind::Begin);
    EXPECT_EQ(opening.index, Last(Kind::Begin));
    // Only the kinds that may not appear here are excluded, so a bonus door or any gameplay kind
    // passes.
    for (int count = 1; count < c.length; ++count) {
      const Queued q = Next();
      EXPECT_NE(q.kind, Kind::Begin) << Describe(q);
      EXPECT_NE(q.kind, Kind::BonusRun) << Describe(q);
      EXPECT_NE(q.kind, Kind::BonusPipes) << Describe(q);
    }
    const Queued zoneEnd = Next();
    EXPECT_EQ(zoneEnd.count, c.length);
    EXPECT_EQ(zoneEnd.kind, Kind::Begin);
    EXPECT_EQ(zoneEnd.index, 1);
    for (int count = c.length + 1; count < c.length + 20; ++count) {
      const Queued q = Next();
      EXPECT_EQ(q.kind, Kind::Begin) << Describe(q);
      EXPECT_EQ(q.index, 0) << Describe(q);
      EXPECT_FALSE(q.inverted) << Describe(q);
    }
    EXPECT_EQ(driver().mapSectionsCount(), 0) << "the next cycle begins";
  }
}

TEST_F(ArcadeDirectorTest, AJustUsedSectionStaysOutOfTheNextPicksOfItsKind) {
  StartArcade();
  struct Case {
    Kind kind;
    int fromIndex;
    // The part of the list that is held out after use; 0 lets a section be drawn again at once.
    float share;
  };
  for (const Case c : {Case{Kind::Easy, 0, 0.3f}, Case{Kind::BonusRun, 3, 0.5f}, Case{Kind::Begin, 2, 0}}) {
    const int n = data().SectionsCountOfType(c.kind);
    // The product is cut down to a whole number: 7 sections with a share of 0.3 give 2.1, so 2 are
    // held out and a drawn section may not return in the next two picks.
    const int heldOut = static_cast<int>(static_cast<float>(n) * c.share);
    std::vector<const game::LevelTileType*> fixed;
    // The entries below fromIndex are noted before any draw, both to show that they never come up
    // and to show later that they have not moved.
    for (int i = 0; i < c.fromIndex; ++i) {
      fixed.push_back(data().SectionInfo(SectionIndex(c.kind, i)).data());
    }
    std::vector<const game::LevelTileType*> drawn;
    // Three times as many picks as there are sections guarantees repeats, so the distance between
    // them is really put to the test.
    for (int pick = 0; pick < 3 * n; ++pick) {
      const SectionIndex s =
          driver().GetRandomSectionIndexOfType(c.kind, c.fromIndex, c.share, pick % 2 == 1);
      ASSERT_EQ(s.index, n - 1);
      EXPECT_EQ(s.inverted, pick % 2 == 1);
      // The index is the same for each draw, so the address of the tile array is what tells
      // layouts apart. It must be read before the next draw moves another section into the last
      // place.
      drawn.push_back(data().SectionInfo(s).data());
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      // Compares a pick only with the heldOut picks after it. With a share of 0 the loop has no
      // turns, and only the fromIndex checks below apply.
      for (std::size_t j = i + 1; j <= i + static_cast<std::size_t>(heldOut) && j < drawn.size(); ++j) {
        EXPECT_NE(drawn[i], drawn[j])
            << "kind " << static_cast<int>(c.kind) << ": drawn again after " << j - i << " picks";
      }
      EXPECT_EQ(std::count(fixed.begin(), fixed.end(), drawn[i]), 0) << "below fromIndex is never drawn";
    }
    // Draws may reorder the list only from fromIndex on, since other code asks for the low indexes
    // as fixed pieces: 0 is the shaft and 1 the zone end among the Begin sections.
    for (int i = 0; i < c.fromIndex; ++i) {
      EXPECT_EQ(data().SectionInfo(SectionIndex(c.kind, i)).data(), fixed[static_cast<std::size_t>(i)]);
    }
  }
}

TEST_F(ArcadeDirectorTest, ABonusDoorComesOnlyBetweenTheFirstAndLastThreeGameplaySections) {
  // A tiny cooldown with no random spread runs out in the single frame that RunCooldowns steps, so
  // the count at which the door falls due is exact.
  Keys::zoneBonusCooldown.Set(0.001f);
  Keys::zoneBonusCooldownVar.Set(0.0f);
  struct Case {
    int dueAt;  // the count at which the bonus cooldown runs out; -3 and 0: from the zone's end
    int doorAt;
  };
  // With a length of 10 a door may stand at counts 4 to 6. Due at 1 it waits for 4, and due at 4
  // or 6 it comes at once. The cases -3 and 0 mean counts 7 and 10, which are too late, so the
  // door waits for count 4 of the next cycle.
  for (const Case c : {Case{1, 4}, Case{4, 4}, Case{6, 6}, Case{-3, 4}, Case{0, 4}}) {
    queued_.clear();
    StartArcade();
    const int length = driver().mapSectionsInZone();
    NextUntilCount(c.dueAt > 0 ? c.dueAt : length + c.dueAt);
    const int dueAt = driver().mapSectionsCount();
    RunCooldowns();
    ASSERT_EQ(driver().mapSectionsCount(), dueAt) << "no top-up while the level is far above";
    int doorAt = -1;
    // Bounded by three full cycles; if no door comes, doorAt stays -1 and the comparison below
    // fails.
    for (int guard = 0; guard < 3 * (length + 20) && doorAt < 0; ++guard) {
      const Queued q = Next();
      if (q.kind == Kind::BonusEnter) doorAt = q.count;
    }
    EXPECT_EQ(doorAt, c.doorAt) << "due at " << c.dueAt;
  }
}

TEST_F(ArcadeDirectorTest, BonusZonesHaveTheirEntryMiddleAndExitAndTheirWalls) {
  struct Case {
    // Two numbers, for the run zone and then the pipes zone. A zone set to N queues N + 1 sections
    // with its exit: 30 gives 31, and 6 gives 7.
    const char* enabled;
    float side;
    int active;
    Kind kind;
    std::vector<int> fixedIndexes;  // -1: a drawn one
    // Whether the section at the same position is expected to have bonus walls. In the pipes zone
    // all but the exit have them; in the run zone none do.
    std::vector<bool> bonusWalls;
  };
  // Built up as the entry 0, then 2, then 27 drawn sections, then 2 again and the exit 1, which
  // makes 31.
  const std::vector<int> run = [] {
    std::vector<int> indexes{0, 2};
    indexes.insert(indexes.end(), 27, -1);
    indexes.insert(indexes.end(), {2, 1});
    return indexes;
  }();
  const std::vector<Case> cases{
      {"0 6",
       1,
       2,
       Kind::BonusPipes,
       {0, -1, -1, -1, -1, -1, 1},
       {true, true, true, true, true, true, false}},
      {"0 6",
       -1,
       2,
       Kind::BonusPipes,
       {0, -1, -1, -1, -1, -1, 1},
       {true, true, true, true, true, true, false}},
      {"30 0", 1, 1, Kind::BonusRun, run, std::vector<bool>(31, false)},
  };
  for (const Case& c : cases) {
    Keys::zoneBonusesSectionsCount.Set(c.enabled);
    queued_.clear();
    StartArcade();
    NextUntilCount(5);
    // The offset and the camera position are read before the bonus zone is created, because
    // creating it shifts the level 127 tiles to the door's side.
    const engine::Vec2 offset = driver().levelLoader()->sectionOffset();
    const float cameraX = engine::Camera::main()->transform().localPosition().x;
    // Emptied so that position 0 in the list is the bonus zone's entry.
    queued_.clear();
    driver().CreateBonusZone(Door(c.side));
    EXPECT_EQ(driver().BonusZoneActive(), c.active);
    EXPECT_FLOAT_EQ(driver().alignCameraXTarget(), cameraX + c.side * 127 * tile());
    EXPECT_FALSE(driver().lavaActive());
    ASSERT_EQ(queued_.size(), 1u) << "the entry is queued at once";
    EXPECT_EQ(queued_[0].inverted, c.side < 0) << "mirrored toward the left";
    EXPECT_NEAR(driver().levelLoader()->sectionOffset().x, offset.x + c.side * 127 * tile(), 1e-4);
    while (driver().generateBonusSections()) Next();
    ASSERT_EQ(queued_.size(), c.fixedIndexes.size()) << c.enabled;
    for (std::size_t i = 0; i < queued_.size(); ++i) {
      const Queued& q = queued_[i];
      EXPECT_EQ(q.kind, c.kind) << i;
      EXPECT_EQ(q.index, c.fixedIndexes[i] < 0 ? Last(c.kind) : c.fixedIndexes[i]) << i;
      EXPECT_EQ(q.wallsIndex < 0, c.bonusWalls[i]) << i;
    }
    // Bonus sections are counted separately, so the zone's own sequence goes on at count 5 as if
    // the bonus zone had not been there.
    EXPECT_EQ(driver().mapSectionsCount(), 5) << "the zone count waits for the bonus zone";
    EXPECT_EQ(Next().kind, Kind::Easy) << "back to the zone's lottery";
    EXPECT_NEAR(driver().levelLoader()->sectionOffset().x, offset.x + c.side * 127 * tile(), 1e-4)
        << "the level goes on above the bonus zone";
    driver().DeactivateBonusZone();
    EXPECT_EQ(driver().BonusZoneActive(), 0);
  }
}

// With a length of 10 the bonus zone starts at count 9 and leaves the count at 8. Counts 8 and 9
// then give two sections that are not of kind Begin, and the zone end follows at 10, so the
// climber does not leave the bonus zone straight into the zone's end.
TEST_F(ArcadeDirectorTest, ABonusZoneEndingAtTheZonesEndStillLeavesRoomForItsZoneEnd) {
  Keys::zoneBonusesSectionsCount.Set("0 6");
  StartArcade();
  const int length = driver().mapSectionsInZone();
  NextUntilCount(length - 1);
  driver().CreateBonusZone(Door(1));
  while (driver().generateBonusSections()) Next();
  EXPECT_EQ(driver().mapSectionsCount(), length - 2);
  EXPECT_NE(Next().kind, Kind::Begin);
  EXPECT_NE(Next().kind, Kind::Begin);
  const Queued zoneEnd = Next();
  EXPECT_EQ(zoneEnd.kind, Kind::Begin);
  EXPECT_EQ(zoneEnd.index, 1);
}

TEST_F(ArcadeDirectorTest, ARunHoldsAtMostTwoBonusZones) {
  Keys::zoneBonusCooldown.Set(0.001f);
  Keys::zoneBonusCooldownVar.Set(0.0f);
  StartArcade();
  for (int zone = 1; zone <= 2; ++zone) {
    RunCooldowns();
    bool doorPlaced = false;
    // A hundred picks cover more than three cycles of 30, so a door that is due has several
    // chances to appear.
    for (int guard = 0; guard < 100 && !doorPlaced; ++guard) doorPlaced = Next().kind == Kind::BonusEnter;
    ASSERT_TRUE(doorPlaced) << zone;
    driver().CreateBonusZone(Door(1));
    ASSERT_TRUE(driver().inBonusZone());
    driver().PlayerLandedWithDirection({1, 0});
    driver().CreateBonusZone(Door(1));
    // Only the entry of the first zone has been queued, so a count of 1 shows that the second call
    // neither started over nor added a section.
    EXPECT_EQ(driver().bonusSectionsCount(), 1) << "a second door inside a bonus zone is ignored";
    while (driver().generateBonusSections()) Next();
    driver().DeactivateBonusZone();
    // Counts the bonus zones still allowed: 1 after the first and 0 after the second.
    EXPECT_EQ(driver().bonusZoneCount(), 2 - zone);
    EXPECT_EQ(driver().newGameplayCooldown() > 0, zone == 1)
        << "the bonus cooldown starts again after the first";
  }
  // Far longer than the cooldown needs, followed by two whole cycles of picks: if a third zone
  // were still allowed, its door would appear among them.
  RunCooldowns(30);
  const int length = driver().mapSectionsInZone();
  for (int i = 0; i < 2 * (length + 20); ++i) EXPECT_NE(Next().kind, Kind::BonusEnter);
}

TEST_F(ArcadeDirectorTest, AZoneChangeNeverDrawsTheWallStyleInForceAndClosesTheZoneAtTheLanding) {
  StartArcade();
  std::set<int> styles;
  int previous = driver().wallActiveIndex();
  for (int change = 1; change <= 12; ++change) {
    driver().ChangeZone();
    EXPECT_EQ(driver().currentZone(), change);
    EXPECT_TRUE(driver().zoneChanged());
    const int style = driver().wallActiveIndex();
    EXPECT_NE(style, previous) << "change " << change;
    EXPECT_NE(style, 0) << "the first zone's style never returns";
    EXPECT_EQ(driver().wallIndexes()[3], style);
    EXPECT_EQ(Next().wallsIndex, style) << "new sections take the new style";
    styles.insert(style);
    previous = style;

    // Counted just before the landing, so that the difference is the row of 11 bricks the landing
    // adds and nothing else.
    const auto wallsBefore = engine::FindObjectsWithTag("wall").size();
    driver().PlayerLandedWithDirection({0, 1});
    EXPECT_FALSE(driver().zoneChanged());
    EXPECT_EQ(engine::FindObjectsWithTag("wall").size(), wallsBefore + 11) << "the row closing the zone";
  }
  EXPECT_EQ(styles.size(), 4u) << "every other style comes in turn";
  // The zone number counts from 0, so after 12 changes the run is in its thirteenth zone.
  EXPECT_GE(data().maxZone(), 13);
}

TEST_F(ArcadeDirectorTest, TheColourSetChangesAfterAZoneChangeAndFreezeKeepsItWaiting) {
  StartArcade();
  game::RunContext& run = *driver().context();
  for (const bool freeze : {false, true}) {
    if (freeze) driver().ActivatePowerup(game::Powerup::Freeze, true, 0);
    // A copy, not a reference: the zone change moves the chosen set to the back of the list, and
    // its earlier position can be found only in the old order.
    const auto sets = run.mainColors;
    driver().ChangeZone();
    simulation_.Run(0.4);
    ASSERT_EQ(run.mainColors.size(), sets.size());
    const engine::Color chosen = run.mainColors.back();
    const auto at = std::find(sets.begin(), sets.end(), chosen) - sets.begin();
    EXPECT_GE(at, 1);
    // With 10 sets the limit is 6 - 1 = 5, so the draw comes from positions 1 to 5. A colour that
    // was not in the old list would give position 10 and fail here too.
    EXPECT_LE(at, static_cast<long>(0.66 * static_cast<double>(sets.size())) - 1);
    if (freeze) {
      // The new set is already chosen while freeze is on, but the freeze colour stays on show;
      // switching freeze off brings out the chosen set.
      EXPECT_EQ(run.activeColorPair[0], run.freezeColor);
      driver().ActivatePowerup(game::Powerup::Freeze, false, 0);
    }
    EXPECT_EQ(run.activeColorPair[0], chosen) << "freeze " << freeze;
    driver().PlayerLandedWithDirection({0, 1});
  }
}

// On a carrier the player's local height is 0 in both cases. A top-up that used the local position
// could not tell them apart, so only the height within the game layer gives the two different
// results.
TEST_F(ArcadeDirectorTest, TheTopUpMeasuresThePlayerInTheGameLayerAlsoOnACarrier) {
  StartArcade();
  while (driver().levelLoader()->queuedCount() > 0) simulation_.Step();
  const float top = driver().levelLoader()->sectionOffset().y;
  struct Case {
    const char* where;
    float carrierY;  // the carrier's height in the game layer; the player stands at its origin
    bool tops;
  };
  for (const Case c :
       {Case{"far below the top", top - 10, false}, Case{"just below the top", top - 1, true}}) {
    engine::GameObject& carrier = engine::NewObject("carrier");
    carrier.transform().SetParent(&driver().transform(), false);
    carrier.transform().setLocalPosition({0, c.carrierY});
    player().transform().SetParent(&carrier.transform(), false);
    player().transform().setLocalPosition({});
    const std::size_t before = queued_.size();
    Steps(1);
    EXPECT_EQ(queued_.size() - before, c.tops ? 1u : 0u) << c.where;
    // Hung back on the game layer, so that the player does not stay on this case's carrier.
    player().transform().SetParent(&driver().transform(), true);
  }
}

TEST_F(ArcadeDirectorTest, APickWithNothingToDrawIsPassedOver) {
  StartArcade();
  struct Case {
    const char* what;
    SectionIndex section;
  };
  const int begins = data().SectionsCountOfType(Kind::Begin);
  // Three ways to end up without a section: a range starting at the list's end is empty, a share
  // of 1 holds out the whole list, and index 100000 lies beyond it.
  for (const Case& c :
       {Case{"an empty range", driver().GetRandomSectionIndexOfType(Kind::Begin, begins, 0, false)},
        Case{"everything held out", driver().GetRandomSectionIndexOfType(Kind::Easy, 0, 1, false)},
        Case{"past the kind's list", SectionIndex(Kind::Hard, 100000)}}) {
    const std::size_t before = queued_.size();
    const std::size_t building = driver().levelLoader()->queuedCount();
    const int count = driver().mapSectionsCount();
    driver().AddGameSection(c.section);
    EXPECT_EQ(queued_.size(), before) << c.what;
    EXPECT_EQ(driver().levelLoader()->queuedCount(), building) << c.what;
    // The count moves on although nothing was queued. Otherwise the director would stay at the
    // same place in the zone's sequence.
    EXPECT_EQ(driver().mapSectionsCount(), count + 1) << c.what << ": the sequence goes on";
  }
}

// Past the zone's end the pick is the shaft, never mirrored of itself: only the call's flag mirrors it. The
// pick is queued and counted like any other.
TEST_F(ArcadeDirectorTest, AddingAPickedSectionCanForceItMirrored) {
  StartArcade();
  // One past the zone end is the first shaft count. The shaft lasts for 19 counts, so all three
  // picks below fall inside it.
  NextUntilCount(driver().mapSectionsInZone() + 1);
  for (const bool forceInvert : {true, false, true}) {
    SCOPED_TRACE(forceInvert ? "forced" : "as picked");
    const std::size_t before = queued_.size();
    const int count = driver().mapSectionsCount();
    driver().AddGameSection(forceInvert);
    ASSERT_EQ(queued_.size(), before + 1);
    EXPECT_EQ(queued_.back().kind, Kind::Begin);
    EXPECT_EQ(queued_.back().index, 0);
    EXPECT_EQ(queued_.back().inverted, forceInvert);
    EXPECT_EQ(driver().mapSectionsCount(), count + 1);
  }
}

TEST_F(ArcadeDirectorTest, TheSameSeedGivesTheSameSections) {
  StartArcade();
  std::vector<std::vector<std::pair<int, bool>>> runs;
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Both attempts must start at the same place in the cycle, because the count decides which
    // kinds are drawn.
    NextUntilCount(0);
    driver().SeedRandom(1234);
    // Seeding alone is not enough. Earlier draws have reordered the section lists, so the same
    // random numbers would pick other layouts until the lists are loaded afresh.
    data().LoadSections();
    std::vector<std::pair<int, bool>> picks;
    for (int i = 0; i < 60; ++i) {
      const Queued q = Next();
      // Packs the kind and the index into one number, which stays unambiguous while indexes are
      // below 1000.
      picks.emplace_back(static_cast<int>(q.kind) * 1000 + q.index, q.inverted);
    }
    runs.push_back(picks);
  }
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(ArcadeDirectorTest, ZoneExitsChangeTheZoneOrLeaveTheBonusZone) {
  struct Case {
    const char* where;
    const char* enabled;  // bonus zones; "" none entered
    int bricks;           // closing the bonus zone's exit
  };
  for (const Case c :
       {Case{"the main shaft", "", 0}, Case{"a pipes zone", "0 6", 1}, Case{"a run zone", "30 0", 3}}) {
    if (*c.enabled) Keys::zoneBonusesSectionsCount.Set(c.enabled);
    StartArcade();
    GameController& d = driver();
    const bool bonus = *c.enabled != 0;
    if (bonus) {
      d.CreateBonusZone(Door(1));
      d.PlayerLandedWithDirection({1, 0});
      ASSERT_TRUE(d.inBonusZone()) << c.where;
    }
    // A row of exits across the shaft above the climber.
    std::vector<engine::GameObject*> exits;
    // Taken before the touch, since the player is moved by it; the expected landing place, one
    // tile above the row, is worked out from this point.
    const engine::Vec2 at = player().position() + engine::Vec2{0, 4 * tile()};
    for (int column = -1; column <= 1; ++column) {
      engine::GameObject& exit =
          game::GameObjectsPool::Instance()->GetGameObjectFromPool(*d.levelLoader()->zoneExitTemplate);
      exit.transform().SetParent(&d.transform(), false);
      exit.transform().setLocalPosition(at + engine::Vec2{static_cast<float>(column) * tile(), 0});
      if (auto* placed = exit.GetComponent<game::GameSuperObject>()) placed->Reset();
      exits.push_back(&exit);
    }
    const auto walls = engine::FindObjectsWithTag("wall").size();
    // Touches the middle exit directly, without waiting for the physics to bring the player there.
    player().ProcessCollider(*exits[1]->GetComponent<engine::Collider>());
    if (!bonus) {
      EXPECT_EQ(d.currentZone(), 1);
      EXPECT_TRUE(d.zoneChanged());
      EXPECT_EQ(player().skin()->pState(), game::PlayerState::LongJump);
      EXPECT_FALSE(game::WorldObjects::Removed(*exits[1])) << "the main shaft's exits stay";
      continue;
    }
    EXPECT_EQ(d.currentZone(), 0) << c.where;
    EXPECT_FALSE(d.inBonusZone()) << c.where;
    EXPECT_FALSE(player().running()) << c.where;
    EXPECT_TRUE(d.lavaActive()) << c.where;
    EXPECT_EQ(d.bonusZoneCount(), 1) << c.where;
    EXPECT_EQ(player().moveDirection(), engine::Vec2(0, 1)) << c.where;
    EXPECT_NEAR(player().position().y, at.y + tile(), 1e-5) << c.where;
    // One touch removes the whole row, including the two exits the player did not touch.
    for (engine::GameObject* exit : exits) EXPECT_TRUE(game::WorldObjects::Removed(*exit)) << c.where;
    // By now the player is out of the bonus zone, so a neighbouring exit that still reacted would
    // count as one in the main shaft and change the zone.
    player().ProcessCollider(*exits[0]->GetComponent<engine::Collider>());
    EXPECT_EQ(d.currentZone(), 0) << c.where << ": the row's next exit, touched in the same step";
    // The opening left behind is walled up, with one brick for the pipes zone and three for the
    // run zone.
    EXPECT_EQ(engine::FindObjectsWithTag("wall").size(), walls + static_cast<std::size_t>(c.bricks))
        << c.where;
  }
}

TEST_F(ArcadeDirectorTest, InABonusZoneTheLavaStaysOffAndRetreatsFurther) {
  Keys::zoneBonusesSectionsCount.Set("0 6");
  StartArcade();
  driver().ActivateLava(true);
  driver().CreateBonusZone(Door(1));
  EXPECT_FALSE(driver().lavaActive());
  EXPECT_TRUE(driver().lavaRetreating());
  driver().ActivateLava(true);
  EXPECT_FALSE(driver().lavaActive()) << "a jump in a bonus zone leaves the lava off";
  // Starts the lava only 5 tiles below the climber, so that it has to retreat a further 12 to
  // reach the distance of 17.
  PlaceClimber(driver().lavaOffesetY() + 5 * tile());
  simulation_.Run(3);
  EXPECT_FALSE(driver().lavaRetreating());
  EXPECT_NEAR(player().position().y - driver().lavaOffesetY(), 17 * tile(), 1e-4)
      << "17 tiles below while the bonus zone is being built";
}

TEST_F(ArcadeDirectorTest, PowerUpTimersStandStillUntilTheLandingAfterAZoneChange) {
  StartArcade();
  driver().ActivatePowerup(game::Powerup::Magnet, true, 0);
  driver().ChangeZone();
  // Read after the zone change, so the exact comparison below shows that no time at all was taken
  // off while the landing was pending.
  const float left = driver().PowerupValue(game::Powerup::Magnet);
  simulation_.Run(0.5);
  EXPECT_EQ(driver().PowerupValue(game::Powerup::Magnet), left);
  driver().PlayerLandedWithDirection({0, 1});
  simulation_.Run(0.5);
  EXPECT_LT(driver().PowerupValue(game::Powerup::Magnet), left);
}

TEST_F(ArcadeDirectorTest, TheWindBlowsDownAtAZoneChangeAndUpInTheRunZoneUntilTheLanding) {
  Keys::zoneBonusesSectionsCount.Set("30 0");
  StartArcade();
  GameController& d = driver();
  ASSERT_TRUE(d.wind);
  const auto& blowing = *d.wind->GetComponent<game::WindController>();
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas cannot capture anything and get the test object as
    // a parameter instead.
    void (*begin)(ArcadeDirectorTest&);
    float directionY;
    float widthTiles;
  };
  // The run zone must stay last: the checks after the loop expect its wind machine to be standing
  // still, with the bonus zone not yet left.
  const std::vector<Case> cases{
      {"a zone change", [](ArcadeDirectorTest&) { driver().ChangeZone(); }, -1, 11},
      {"the run zone", [](ArcadeDirectorTest& t) { driver().CreateBonusZone(t.Door(1)); }, 1, 3},
  };
  for (const Case& c : cases) {
    c.begin(*this);
    EXPECT_TRUE(d.wind->activeSelf()) << c.what;
    EXPECT_EQ(blowing.directionY(), c.directionY) << c.what;
    EXPECT_NEAR(blowing.width(), c.widthTiles * tile(), 1e-6) << c.what;
    d.PlayerLandedWithDirection({0, 1});
    EXPECT_FALSE(d.wind->activeSelf()) << c.what;
  }
  ASSERT_TRUE(d.eolo);
  EXPECT_TRUE(d.eolo->activeSelf()) << "the wind machine stays for the run zone";
  EXPECT_FLOAT_EQ(d.eolo->transform().localPosition().x, d.alignCameraXTarget());
  d.DeactivateBonusZone();
  EXPECT_FALSE(d.eolo->activeSelf());
}

TEST_F(ArcadeDirectorTest, APickupIsChosenByItsWeightWhenItsCountdownRunsOut) {
  Keys::powerupCooldown.Set(0.1f);
  Keys::powerupCooldownVar.Set(0.0f);
  struct Case {
    int addict, freeze, magnet, score;
    game::Powerup running;  // Undefined: none
    game::Powerup chosen;
  };
  using P = game::Powerup;
  // At most one weight is above zero, which leaves nothing to chance. With no weight nothing is
  // chosen; a magnet already running is not chosen again, while a running shield does not stop
  // freeze from being chosen.
  for (const Case c :
       {Case{0, 0, 5, 0, P::Undefined, P::Magnet}, Case{3, 0, 0, 0, P::Undefined, P::CoinAddict},
        Case{0, 0, 0, 0, P::Undefined, P::Undefined}, Case{0, 0, 5, 0, P::Magnet, P::Undefined},
        Case{0, 4, 0, 0, P::Shield, P::Freeze}}) {
    Keys::powerupAddictChance.Set(c.addict);
    Keys::powerupFreezeChance.Set(c.freeze);
    Keys::powerupMagnetChance.Set(c.magnet);
    Keys::powerupScoreChance.Set(c.score);
    StartArcade();
    if (c.running != P::Undefined) driver().ActivatePowerup(c.running, true, 0);
    // Cleared so that a choice made while the run was starting is not taken for the result of this
    // countdown.
    driver().context()->addPowerup = P::Undefined;
    RunCooldowns(12);
    EXPECT_EQ(driver().context()->addPowerup, c.chosen) << c.addict << c.freeze << c.magnet << c.score;
  }
}

// ---- Monkeys and snakes ----

class ArcadeHazardsTest : public ArcadeDirectorTest {
 protected:
  // Zone 2 and on start all three countdowns.
  void StartInZoneTwo() {
    StartArcade();
    for (int i = 0; i < 2; ++i) {
      driver().ChangeZone();
      driver().PlayerLandedWithDirection({0, 1});
    }
    // Between the zone's opening and its end.
    while (driver().mapSectionsCount() == 0 || driver().mapSectionsCount() >= driver().mapSectionsInZone())
      Next();
  }

  // Looks only at direct children of the driver, in their order there, and leaves out monkeys that
  // are removed or switched off.
  std::vector<game::MonkeyController*> Monkeys() {
    std::vector<game::MonkeyController*> found;
    for (engine::Transform* child : driver().transform().children()) {
      auto* monkey = child->gameObject().GetComponent<game::MonkeyController>();
      if (monkey && !monkey->removed() && child->gameObject().activeSelf()) found.push_back(monkey);
    }
    return found;
  }
};

TEST_F(ArcadeHazardsTest, TheMonkeyCountdownRunsOnlyInTheArcadeBlock) {
  StartInZoneTwo();
  struct Case {
    const char* when;
    void (*set)(GameController&);
    bool runs;
  };
  const std::vector<Case> cases{
      {"lava rising", [](GameController&) {}, true},
      {"zone change not yet landed", [](GameController& d) { d.ChangeZone(); }, false},
      {"freeze", [](GameController& d) { d.ActivatePowerup(game::Powerup::Freeze, true, 0); }, false},
      {"lava off", [](GameController& d) { d.ActivateLava(false); }, false},
  };
  for (const Case& c : cases) {
    // Also puts the lava back on for the next case, after the one that switched it off.
    RunCooldowns();
    // More than 1 must be left, so that the ten steps cannot reach the end of the countdown and
    // restart it at a higher value.
    ASSERT_GT(driver().monkeyCooldown(), 1) << c.when;
    c.set(driver());
    const float before = driver().monkeyCooldown();
    simulation_.Step(10);
    EXPECT_EQ(driver().monkeyCooldown() < before, c.runs) << c.when;
    // Undoes what a case may have set: the landing closes a pending zone change, and removing the
    // power-ups ends the freeze.
    driver().PlayerLandedWithDirection({0, 1});
    driver().RemoveAllPowerups();
  }
}

TEST_F(ArcadeHazardsTest, TheNoMonkeysPerkStopsArcadeGroupsButNotATriggersGroup) {
  Keys::monkeyCooldown.Set("0.05");
  Keys::monkeyCooldownVar.Set("0");
  struct Case {
    int mask;
    bool arcadeGroups;
  };
  for (const Case c : {Case{0, true}, Case{5, false}}) {
    data().setActiveMaskIndex(c.mask);
    StartInZoneTwo();
    RunCooldowns(60);
    EXPECT_EQ(!Monkeys().empty(), c.arcadeGroups) << "mask " << c.mask;
    const std::size_t before = Monkeys().size();
    // Goes past the countdown and the perk, as the group is added directly, so exactly two more
    // monkeys are expected with either mask.
    game::MonkeyGroup::Add(2, 0);
    EXPECT_EQ(Monkeys().size(), before + 2) << "a story trigger's group, mask " << c.mask;
  }
}

TEST_F(ArcadeHazardsTest, AStoredMonkeyCountPastTheDelayTableIsClamped) {
  StartInZoneTwo();
  Keys::monkeysCountMin.Set("1");
  Keys::monkeysCountMax.Set("9");
  std::set<std::size_t> sizes;
  // Forty groups give each allowed size many chances to appear, since the test expects 1, 2 and 3
  // all to be seen and nothing above.
  for (int group = 0; group < 40; ++group) {
    driver().RemoveMonkeys();
    simulation_.Run(0.1);
    const std::size_t before = Monkeys().size();
    // A count of 0 leaves the group's size to the stored range, unlike the 1 passed in the lone
    // monkey test.
    driver().AddMonkeys(0, 0);
    sizes.insert(Monkeys().size() - before);
  }
  EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2, 3}));
}

TEST_F(ArcadeHazardsTest, ALoneMonkeyEntersAtOnceWithinFourTilesOfItsPlace) {
  StartArcade();
  for (int i = 0; i < 10; ++i) {
    driver().RemoveMonkeys();
    simulation_.Run(0.1);
    const auto before = Monkeys();
    driver().AddMonkeys(1, 0.5f);
    const auto after = Monkeys();
    ASSERT_EQ(after.size(), before.size() + 1);
    // Relies on a new monkey being added after the driver's existing children.
    game::MonkeyController* added = after.back();
    EXPECT_EQ(added->enterDelay, 0);
    EXPECT_LE(std::abs(added->transform().localPosition().x - 0.5f), 4 * tile() + 1e-5f);
  }
}

TEST_F(ArcadeHazardsTest, ASnakeEpisodeSpawnsItsGroupsAsThePlayerClimbsAndThenRestsItsCountdown) {
  // With equal lower and upper limits and no spread, the episode is fixed at two groups, one cycle
  // and an offset of 3 tiles.
  Keys::snakeCooldown.Set("0.05");
  Keys::snakeCooldownVar.Set("0");
  Keys::snakesCountMin.Set("2");
  Keys::snakesCountMax.Set("2");
  Keys::snakeCyclesMin.Set("1");
  Keys::snakeCyclesMax.Set("1");
  Keys::snakeOffsetMin.Set("3");
  Keys::snakeOffsetMax.Set("3");
  StartInZoneTwo();
  RunCooldowns(10);
  ASSERT_TRUE(driver().generateSnakesSections());
  EXPECT_EQ(driver().snakesCount(), 2);
  const float first = driver().snakesSectionsOffset().y;
  EXPECT_GT(first, 10 * tile()) << "the top of the level queued so far";
  EXPECT_LE(first, driver().levelLoader()->sectionOffset().y);
  EXPECT_EQ(Next().kind, Kind::Snake) << "snake sections while the episode runs";

  // One tile short of the trigger height, to show that the group does not come early.
  PlaceClimber(first - tile());
  simulation_.Step();
  EXPECT_EQ(driver().snakesCount(), 2) << "the group waits for the player";

  // On a carrier at that height, with a local height of 0: the height in the game layer counts.
  engine::GameObject& carrier = engine::NewObject("carrier");
  carrier.transform().SetParent(&driver().transform(), false);
  carrier.transform().setLocalPosition({player().position().x, first});
  player().transform().SetParent(&carrier.transform(), false);
  player().transform().setLocalPosition({});
  simulation_.Step();
  EXPECT_EQ(driver().snakesCount(), 1);
  player().transform().SetParent(&driver().transform(), true);
  const float second = driver().snakesSectionsOffset().y;
  const float tiles = (second - first) / tile();
  EXPECT_NEAR(tiles, std::round(tiles), 1e-3);
  // The 3 is the offset set above and only the first part varies, from 6 to 8, so the second group
  // lies 19 to 21 whole tiles above the first.
  EXPECT_GE(std::lround(tiles), 6 + 3 + 10);
  EXPECT_LE(std::lround(tiles), 8 + 3 + 10);

  PlaceClimber(second - tile());
  simulation_.Step();
  EXPECT_EQ(driver().snakesCount(), 1);
  PlaceClimber(second);
  simulation_.Step();
  EXPECT_FALSE(driver().generateSnakesSections()) << "the last group ends the episode";
  EXPECT_GT(driver().snakeCooldown(), 0);
}

TEST_F(ArcadeHazardsTest, AZoneChangeEndsASnakeEpisodeAndTakesItsSnakes) {
  StartInZoneTwo();
  const auto walls = engine::FindObjectsWithTag("wall");
  ASSERT_FALSE(walls.empty());
  // Added by hand on an existing wall, so the test does not depend on the countdown or on where an
  // episode would place its groups.
  game::SnakeController* snake = game::SnakeController::Add({game::SnakeLine(walls.front(), {1, 1}, {1, 0})});
  ASSERT_NE(snake, nullptr);
  driver().ChangeZone();
  EXPECT_TRUE(snake->removed());
  EXPECT_EQ(driver().activeSnake(), nullptr);
  EXPECT_GT(driver().snakeCooldown(), 0) << "a removed snake restarts the countdown";
}

}  // namespace

namespace game {
namespace {

// The crawl line a ray finds across a row of walls, from the walls' columns.
class SnakeLineTest : public HazardFixture {};

TEST_F(SnakeLineTest, OpeningsBetweenWallsBecomeTheLinesGaps) {
  struct Case {
    const char* row;
    std::vector<int> columns;
    int cannonAt;  // a cannon in place of that wall; -1 none
    // The column of the wall the line starts from, the last one before the first opening; -1 when
    // no line is expected.
    int firstBrick;
    // One entry for each column after the first brick, up to the last opening: 1 is open and 0 is
    // a brick.
    std::vector<int> gaps;
  };
  // In the first row the line starts at column 2. Columns 3 and 4 are open, 5 and 6 are bricks and
  // 7 to 11 are open, which gives 1 1 0 0 1 1 1 1 1; the wall at 12 only ends the last opening. In
  // the third row bricks 3 to 5 have no opening after them, so the gaps stop after two entries.
  const std::vector<Case> cases{
      {"two openings, two bricks, five openings", {0, 1, 2, 5, 6, 12}, -1, 2, {1, 1, 0, 0, 1, 1, 1, 1, 1}},
      {"one opening at once", {3, 5}, -1, 3, {1}},
      {"walls after the last opening are dropped", {0, 3, 4, 5}, -1, 0, {1, 1}},
      {"no opening", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, -1, -1, {}},
      {"a single wall", {4}, -1, -1, {}},
      {"nothing hit", {}, -1, -1, {}},
      {"a cannon before the opening", {0, 1, 2, 5}, 2, -1, {}},
  };
  SnakeLine kept;  // filled row after row, as the director reuses its lines
  // Filled with entries beforehand, so that anything the function fails to clear shows up in the
  // very first comparison.
  kept.gaps = {1, 0, 1, 1};
  for (const Case& c : cases) {
    std::vector<engine::Handle<engine::GameObject>> walls;
    std::vector<float> xs;
    for (const int column : c.columns) {
      engine::GameObject& object =
          column == c.cannonAt ? Place<CannonController>(&BuildCannonTemplate, At(column, 0)).gameObject()
                               : Wall(static_cast<float>(column), 0).gameObject();
      walls.emplace_back(object);
      xs.push_back(object.transform().localPosition().x);
    }
    const auto line = GameController::SnakeLineFromHits(walls, xs, {-1, 0});
    // The two forms must agree: one returns a line or nothing, the other fills the caller's line
    // and returns whether there was one. The reused line is compared only when one was found.
    EXPECT_EQ(GameController::SnakeLineFromHits(walls, xs, {-1, 0}, kept), line.has_value()) << c.row;
    if (line) {
      EXPECT_EQ(kept.firstBrick, line->firstBrick) << c.row;
      EXPECT_EQ(kept.gaps, line->gaps) << c.row << ": nothing left of the line before";
    }
    if (c.firstBrick < 0) {
      EXPECT_FALSE(line.has_value()) << c.row;
      continue;
    }
    ASSERT_TRUE(line.has_value()) << c.row;
    // Turns the expected column into its position in the row, because columns are skipped: in the
    // first case column 5 is at position 3.
    const auto at = std::find(c.columns.begin(), c.columns.end(), c.firstBrick) - c.columns.begin();
    EXPECT_EQ(line->firstBrick.get(), walls[static_cast<std::size_t>(at)].get()) << c.row;
    EXPECT_EQ(line->gaps, c.gaps) << c.row;
    EXPECT_EQ(line->direction, engine::Vec2(-1, 0));
  }
}

}  // namespace
}  // namespace game
