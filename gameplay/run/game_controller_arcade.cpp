/*
 * Queues the sections of an arcade run ahead of the player and decides what each one is.
 * CalculateNextGameSection picks from the zone or bonus counters, and AddGameSection hands the
 * pick to the level builder and moves those counters on, so the two work as a pair. Clocks run in
 * UpdateArcadeCooldowns and raise flags that a later pick uses up. ChangeZone and CreateBonusZone
 * set zoneChanged_, which stops the clocks until LandedAfterZoneChange clears it. StartArcade has
 * to come before the rest, as it resets the shared state and fills the tables for zone 0.
 */
#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "data/numbers.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/objects/wind_controller.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/run/game_controller.h"

namespace game {
namespace {

constexpr float kTopUpDistance = 2.4f;  // 20 tiles of level kept queued above the player
// How far to the side of the camera a bonus zone is built: 127 tiles of 0.12 are 15.24 units.
constexpr int kBonusZoneSideTiles = 127;
constexpr int kZoneWrap = 20;  // Begin 0 sections after a zone's end, until the next cycle
constexpr int kBeginShaft = 0;
constexpr int kBeginZoneEnd = 1;
constexpr int kBeginOpenings = 2;
constexpr int kBonusEntry = 0;
constexpr int kBonusExit = 1;
constexpr int kBonusRunNextToEnds = 2;
constexpr int kBonusRunMiddle = 3;
constexpr int kBonusPipesMiddle = 2;
// The shares are the part at the end of a kind's list, the sections used last, that a draw leaves
// out.
constexpr float kSpecialShare = 0.3f;
constexpr float kBonusEnterShare = 0.2f;
constexpr float kBonusShare = 0.5f;
constexpr int kKeepEnemiesOdds = 10;
constexpr double kColorSetDelay = 0.3;
constexpr float kZoneWindTiles = 11;
constexpr float kRunWindTiles = 3;
constexpr float kEoloAboveTiles = 2.5f;

bool NearlyZero(float value) {
  return std::abs(value) < 1e-5f;
}

}  // namespace

// Takes one draw from random_. Adding, dropping or reordering calls therefore changes the run that
// a given seed produces.
float GameController::Tuned(float base, float spread) {
  return base + random_.Value() * spread;
}

float GameController::BonusCooldown() {
  return Tuned(zoneBonusCooldown_, zoneBonusCooldownVar_);
}

void GameController::StartArcade() {
  wallActiveIndex_ = 0;
  wallIndexes_ = {1, 2, 3, 4};
  bonusZoneActive_ = 0;
  generateBonusSections_ = false;
  bonusSectionsCount_ = bonusSectionsInZone_ = 0;
  alignCameraX_ = false;
  alignCameraXTarget_ = 0;
  alignCameraOffsetY_ = 0;
  bonusZoneCount_ = 2;
  monkeyCooldown_ = platformsCooldown_ = tramplinsCooldown_ = portalsCooldown_ = newGameplayCooldown_ = 0;
  snakeCooldown_ = 0;
  generateSnakesSections_ = addPlatformsSection_ = addTramplinsSection_ = addPortalsSection_ = false;
  snakesCount_ = 0;
  activeSnake_ = nullptr;
  zoneChanged_ = false;

  ReadAvailableBonusZones();
  // With both at 0 BonusCooldown gives 0, and a clock at 0 is never counted down, so no door falls
  // due.
  if (bonusLevelsCount_ == 0) zoneBonusCooldown_ = zoneBonusCooldownVar_ = 0;
  addNewGameplaySection_ = false;
  newGameplayCooldown_ = BonusCooldown();

  // Has to follow the zeroing of the cooldowns above, because it leaves clocks that are still
  // above 0 as they are.
  SetZoneIndex(0);
  mapSectionsInZone_ = dm_->SectionsCountInZone(0);
  mapSectionsCount_ = 0;
}

// Packs the enabled zones at the front: if only zone 1 is enabled, entry 0 becomes 1 and the count
// is 1. Entries from the count on are leftovers and must not be read.
void GameController::ReadAvailableBonusZones() {
  bonusLevelsCount_ = 0;
  for (int b = 0; b < static_cast<int>(bonusLevelIndexes_.size()); ++b) {
    if (dm_->IsBonusZoneEnabled(b)) bonusLevelIndexes_[static_cast<std::size_t>(bonusLevelsCount_++)] = b;
  }
}

void GameController::GenerateFirstSections() {
  for (int i = 0; i < 3; ++i) AddGameSection(SectionIndex(SectionType::Begin, kBeginShaft));
  // The three shafts moved the counter on. It goes back to 0 so that the first real pick is an
  // opening.
  mapSectionsCount_ = 0;
  for (int i = 0; i < sectionsOnScreen_ - 3; ++i) AddGameSection(CalculateNextGameSection());
}

// Adds at most one section a call, so a larger gap is filled over several calls. Built stages,
// with an index of 0 or more, are left alone.
void GameController::AddSectionIfNeeded() {
  if (stageIndex_ >= 0 || !levelLoader_) return;
  // In the game layer's frame: a player riding a platform or a rotor has a local height near 0.
  if (levelLoader_->sectionOffset().y - playerPosition().y < kTopUpDistance) {
    AddGameSection(CalculateNextGameSection());
  }
}

void GameController::AddGameSection(const SectionIndex& section) {
  const int count = dm_->SectionsCountOfType(section.type);
  // An index of -1 is how GetRandomSectionIndexOfType reports that it had nothing to draw; it ends
  // in the warning below.
  if (section.index >= 0 && section.index < count && levelLoader_) {
    const auto kind = static_cast<SectionType>(section.type);
    SectionSettings settings;
    settings.tiles = dm_->SectionInfo(section);
    // The pipes zone's sections get -1 up to its exit. The exit, queued when the count equals
    // bonusSectionsInZone_, takes the current wall style again.
    const bool bonusWalls = kind == SectionType::BonusPipes && bonusSectionsCount_ < bonusSectionsInZone_;
    settings.wallsIndex = static_cast<std::int16_t>(bonusWalls ? -1 : wallActiveIndex_);
    settings.inverted = section.inverted;
    settings.removeEnemies = section.removeEnemies;
    settings.width = static_cast<std::uint8_t>(kSectionWidth);
    // The tiles must make whole rows, since the division drops a remainder, and at most 255 of
    // them, since the height is kept in eight bits.
    settings.height = static_cast<std::uint8_t>(settings.tiles.size() / kSectionWidth);
    settings.bonusSection = kind == SectionType::BonusRun || kind == SectionType::BonusPipes;
    levelLoader_->AddTiles(settings);
    OnSectionQueued.Raise(section, settings);
  } else {
    // Bad tuning or a thin library: the pick is passed over, the sequence goes on.
    engine::LogWarning("No arcade section " + std::to_string(section.index) + " of kind " +
                       std::to_string(section.type));
  }

  if (generateBonusSections_) {
    // A zone set to 5 queues six sections, counts 0 to 5, and the sixth step makes the count 6 and
    // returns to the normal sequence. If the map counter was then already at 29 of 30, it drops to
    // 28, which leaves two gameplay picks before the zone end at 30.
    if (++bonusSectionsCount_ > bonusSectionsInZone_) {
      generateSnakesSections_ = false;
      generateBonusSections_ = false;
      // The zone still has to end with its zone-end section.
      if (mapSectionsCount_ >= LimitedSum(mapSectionsInZone_, -1))
        mapSectionsCount_ = LimitedSum(mapSectionsInZone_, -2);
    }
  } else if (++mapSectionsCount_ >= LimitedSum(mapSectionsInZone_, kZoneWrap)) {
    // The length is read again only at this wrap. ChangeZone can move currentZone_ on earlier
    // without shifting the end of the cycle being queued.
    mapSectionsCount_ = 0;
    mapSectionsInZone_ = dm_->SectionsCountInZone(currentZone_);
  }
}

void GameController::AddGameSection(bool forceInvert) {
  SectionIndex section = CalculateNextGameSection();
  if (forceInvert) section.inverted = true;
  AddGameSection(section);
}

// With 10 sections and a share of 0.3 the draw covers 0 to 6. The chosen one moves to 9 and needs
// three other draws of its kind to come back within reach. Sections below fromIndex are never
// drawn, which keeps the fixed ones at their indexes. In short lists the share can round to
// nothing: 3 sections at 0.3 leave out none, so a repeat is possible.
SectionIndex GameController::GetRandomSectionIndexOfType(SectionType kind, int fromIndex, float share,
                                                         bool inverted) {
  const int n = dm_->SectionsCountOfType(kind);
  const int end = n - static_cast<int>(static_cast<float>(n) * share);
  if (n <= 0 || fromIndex >= end) return SectionIndex(kind, -1);
  const int i = random_.Range(fromIndex, end);
  dm_->MoveSectionOfTypeBack(kind, i);
  SectionIndex section(kind, n - 1);
  section.inverted = inverted;
  return section;
}

// Reads the counters without moving them, but does use up due flags, random draws and list order,
// so queue each result once. In a zone of 30, count 0 is an opening, 1 to 29 are gameplay, 30 is
// the zone end and higher counts are shaft.
SectionIndex GameController::CalculateNextGameSection() {
  if (generateBonusSections_) {
    const int c = bonusSectionsCount_;
    const int last = bonusSectionsInZone_;
    const bool pipes = bonusZoneActive_ == 2;
    const SectionType kind = pipes ? SectionType::BonusPipes : SectionType::BonusRun;
    if (c == 0) return SectionIndex(kind, kBonusEntry);
    if (c < last) {
      if (!pipes && (c == 1 || c + 1 == last)) return SectionIndex(kind, kBonusRunNextToEnds);
      const bool inverted = random_.Value() > 0.5f;
      return GetRandomSectionIndexOfType(kind, pipes ? kBonusPipesMiddle : kBonusRunMiddle, kBonusShare,
                                         inverted);
    }
    if (c == last) return SectionIndex(kind, kBonusExit);
    return SectionIndex(SectionType::Begin, kBeginShaft);
  }

  const int c = mapSectionsCount_;
  const int last = mapSectionsInZone_;
  if (c == 0) {
    const bool inverted = random_.Value() > 0.5f;
    return GetRandomSectionIndexOfType(SectionType::Begin, kBeginOpenings, 0, inverted);
  }
  if (c == last) {
    SectionIndex zoneEnd(SectionType::Begin, kBeginZoneEnd);
    zoneEnd.inverted = random_.Value() > 0.5f;
    return zoneEnd;
  }
  if (c > last) return SectionIndex(SectionType::Begin, kBeginShaft);

  const bool inverted = random_.Value() > 0.5f;
  // The order of these tests is the priority. Each pick serves one request; the other flags stay
  // up for later picks, and their clocks stand still until served.
  if (generateSnakesSections_)
    return GetRandomSectionIndexOfType(SectionType::Snake, 0, kSpecialShare, inverted);
  if (addPlatformsSection_) {
    addPlatformsSection_ = false;
    platformsCooldown_ = Tuned(dm_->platformsCooldown(currentZone_), dm_->platformsCooldownVar(currentZone_));
    return GetRandomSectionIndexOfType(SectionType::Platforms, 0, kSpecialShare, inverted);
  }
  if (addTramplinsSection_) {
    addTramplinsSection_ = false;
    tramplinsCooldown_ = Tuned(dm_->tramplinsCooldown(currentZone_), dm_->tramplinsCooldownVar(currentZone_));
    return GetRandomSectionIndexOfType(SectionType::Tramplins, 0, kSpecialShare, inverted);
  }
  if (addPortalsSection_) {
    addPortalsSection_ = false;
    portalsCooldown_ = Tuned(dm_->portalsCooldown(currentZone_), dm_->portalsCooldownVar(currentZone_));
    return GetRandomSectionIndexOfType(SectionType::Portals, 0, kSpecialShare, inverted);
  }
  // A bonus door never comes in the first or last three gameplay sections of a zone.
  if (addNewGameplaySection_ && c > 3 && c < last - 3) {
    // The door's clock is not restarted here, unlike the three above; DeactivateBonusZone does
    // that after the visit.
    addNewGameplaySection_ = false;
    return GetRandomSectionIndexOfType(SectionType::BonusEnter, 0, kBonusEnterShare, inverted);
  }
  // The list holds slots of mapSectionIndexes_, and repeats act as weights: {0, 0, 1} gives slot 0
  // two times in three. It must not be empty.
  const int category = zoneSectionsChances_[static_cast<std::size_t>(
      random_.Range(0, static_cast<int>(zoneSectionsChances_.size())))];
  SectionIndex section = GetRandomSectionIndexOfType(mapSectionIndexes_[static_cast<std::size_t>(category)],
                                                     0, kSpecialShare, inverted);
  // True for one ordinary section in ten on average.
  section.removeEnemies = random_.Range(0, kKeepEnemiesOdds) == 0;
  return section;
}

void GameController::SetZoneIndex(int zoneIndex) {
  currentZone_ = zoneIndex;
  dm_->zoneSectionChances(zoneIndex, zoneSectionsChances_);

  // Shuffles the four hazards into slots 1 to 4, moving the unused entry into the gap after each
  // draw so none comes twice. Slots 0 and 5 keep Easy and Hard.
  std::array<SectionType, 4> hazards{SectionType::Spikes, SectionType::Bats, SectionType::Cannons,
                                     SectionType::Fishes};
  for (std::size_t i = 0; i < hazards.size(); ++i) {
    const auto j = static_cast<std::size_t>(random_.Range(static_cast<int>(i), 4));
    mapSectionIndexes_[i + 1] = hazards[j];
    hazards[j] = hazards[i];
  }

  // Early zones bring one of the three at a time.
  const int only = zoneIndex < 2 ? random_.Range(0, 3) : -1;
  // A clock still running from the last zone is kept, whichever kind was drawn.
  if ((only < 0 || only == 0) && monkeyCooldown_ <= 0) {
    monkeyCooldown_ = Tuned(dm_->monkeyCooldown(zoneIndex), dm_->monkeyCooldownVar(zoneIndex));
  }
  if ((only < 0 || only == 1) && platformsCooldown_ <= 0) {
    platformsCooldown_ = Tuned(dm_->platformsCooldown(zoneIndex), dm_->platformsCooldownVar(zoneIndex));
  }
  if ((only < 0 || only == 2) && snakeCooldown_ <= 0) {
    snakeCooldown_ = Tuned(dm_->snakeCooldown(zoneIndex), dm_->snakeCooldownVar(zoneIndex));
  }
  // Unlike the clocks above, these two start here only from about 0, as StartArcade leaves them.
  // One that ran out usually stops a little below, say at -0.01, and is restarted by the pick that
  // serves it.
  if (NearlyZero(tramplinsCooldown_)) {
    tramplinsCooldown_ = Tuned(dm_->tramplinsCooldown(zoneIndex), dm_->tramplinsCooldownVar(zoneIndex));
  }
  if (NearlyZero(portalsCooldown_)) {
    portalsCooldown_ = Tuned(dm_->portalsCooldown(zoneIndex), dm_->portalsCooldownVar(zoneIndex));
  }
  // Stored counting from 1, and only ever raised here.
  if (dm_->maxZone() < zoneIndex + 1) dm_->setMaxZone(zoneIndex + 1);
}

void GameController::UpdateArcadeCooldowns(float dt) {
  if (stageIndex_ >= 0 || !lavaActive() || bonusZoneActive_ > 0 || zoneChanged_) return;
  // Raises the flag once, on the step that crosses 0. A clock at or below 0 is stopped and does
  // nothing until it is set again.
  const auto countDown = [dt](float& cooldown, bool& due) {
    if (cooldown <= 0) return;
    cooldown -= dt;
    if (cooldown <= 0) due = true;
  };
  countDown(newGameplayCooldown_, addNewGameplaySection_);
  countDown(platformsCooldown_, addPlatformsSection_);
  countDown(tramplinsCooldown_, addTramplinsSection_);
  countDown(portalsCooldown_, addPortalsSection_);

  if (!IsPowerupActive(Powerup::Freeze) && !IsPowerupActive(Powerup::Magnet) &&
      !IsPowerupActive(Powerup::ScoreBooster) && powerupCooldownTime_ > 0) {
    powerupCooldownTime_ -= dt;
    if (powerupCooldownTime_ <= 0) AddPowerup();
  }
  UpdateMonkeysCooldown(dt);
  UpdateSnakesCooldown(dt);
}

void GameController::ChangeZone() {
  RemoveMonkeys();
  RemoveSnakes();
  generateSnakesSections_ = false;
  zoneChanged_ = true;
  SetZoneIndex(currentZone_ + 1);

  // The style in force waits at the end, out of the next draw.
  const auto a = static_cast<std::size_t>(random_.Range(0, 3));
  // From {1, 2, 3, 4}, drawing position 1 puts style 2 in force and leaves {1, 4, 3, 2}; the next
  // draw sees only 1, 4 and 3. Style 0 is not in the list, so it does not return after the first
  // zone.
  wallActiveIndex_ = wallIndexes_[a];
  wallIndexes_[a] = wallIndexes_[3];
  wallIndexes_[3] = wallActiveIndex_;

  ActivateWind(cTransform_ ? cTransform_->localPosition() : engine::Vec2{}, -1, kZoneWindTiles);
  Invoke(&GameController::ChangeActiveColorSet, kColorSetDelay);
}

void GameController::ActivateWind(engine::Vec2 at, float directionY, float widthTiles) {
  if (!wind) return;
  if (auto* blowing = wind->GetComponent<WindController>()) {
    blowing->setDirectionY(directionY);
    blowing->setWidth(widthTiles * tileSize_);
  }
  wind->transform().setLocalPosition(at);
  wind->SetActive(true);
}

void GameController::ChangeActiveColorSet() {
  if (!context_) return;
  auto& main = context_->mainColors;
  auto& sub = context_->subColors;
  const int n = static_cast<int>(std::min(main.size(), sub.size()));
  // With 10 pairs this is 6, so 1 to 5 can be drawn and the first pair stays put. Fewer than 4
  // pairs give 1 or less, and the colours stay unchanged.
  const int end = static_cast<int>(0.66f * static_cast<float>(n));
  if (end <= 1) return;
  const auto i = static_cast<std::ptrdiff_t>(random_.Range(1, end));
  context_->activeColorPair = {main[static_cast<std::size_t>(i)], sub[static_cast<std::size_t>(i)]};
  // Both lists turn by the same step, or main and sub colours would no longer match by index. The
  // pair was copied first because the turn moves it to the end.
  std::rotate(main.begin() + i, main.begin() + i + 1, main.begin() + n);
  std::rotate(sub.begin() + i, sub.begin() + i + 1, sub.begin() + n);
  // Freeze keeps its colour; the new set comes when it ends.
  if (IsPowerupActive(Powerup::Freeze))
    context_->activeColorPair = {context_->freezeColor, context_->freezeColor};
}

void GameController::LandedAfterZoneChange() {
  zoneChanged_ = false;
  if (wind) wind->SetActive(false);
  if (bonusZoneActive_ > 0 || !levelLoader_) return;
  const float cameraX = cTransform_ ? cTransform_->localPosition().x : 0;
  SectionSettings firstStyle;
  firstStyle.wallsIndex = 0;
  levelLoader_->AddExtraBricks({cameraX - 5 * tileSize_, playerPosition().y - 7 * tileSize_}, 11, firstStyle);
}

void GameController::CreateBonusZone(engine::GameObject& door) {
  if (bonusZoneActive_ > 0 || bonusLevelsCount_ == 0) return;
  generateSnakesSections_ = false;
  RemoveMonkeys();
  RemoveSnakes();
  zoneChanged_ = true;

  const engine::Vec2 layerAt = transform().position();
  // Taken relative to the layer, since the door may sit under a parent and its local position
  // would then mean something else.
  const engine::Vec2 doorAt = door.transform().position() - layerAt;
  const float cameraX = cTransform_ ? cTransform_->localPosition().x : 0;
  const float side = doorAt.x > cameraX ? 1.0f : -1.0f;
  const int b = bonusLevelIndexes_[static_cast<std::size_t>(random_.Range(0, bonusLevelsCount_))];

  alignCameraX_ = true;
  alignCameraXSpeed_ = 1;
  alignCameraOffsetY_ = 0;
  alignCameraXTarget_ = cameraX + side * kBonusZoneSideTiles * tileSize_;

  float baseY = 0;
  if (b == 1) {
    bonusZoneActive_ = 2;
    baseY = doorAt.y - 6 * tileSize_;
  } else {
    bonusZoneActive_ = 1;
    baseY = doorAt.y - 3 * tileSize_;
    if (eolo) {
      eolo->SetActive(true);
      eolo->transform().setLocalPosition({alignCameraXTarget_, baseY + kEoloAboveTiles * tileSize_});
      if (auto* picture = eolo->GetComponentInChildren<engine::SpriteRenderer>())
        picture->setColor(activeColor());
    }
    if (playerController) playerController->setRunning(true);
    const float cameraY = cTransform_ ? cTransform_->localPosition().y : 0;
    ActivateWind({alignCameraXTarget_, cameraY}, 1, kRunWindTiles);
  }

  if (levelLoader_) {
    const engine::Vec2 offset = levelLoader_->sectionOffset();
    // Shifted by the same distance as the camera target so that the two meet. DeactivateBonusZone
    // does not shift it back, so the sections after the zone follow on from here.
    levelLoader_->setSectionOffset({offset.x + side * kBonusZoneSideTiles * tileSize_, baseY});
  }
  if (context_) context_->lavaActive = false;
  lavaInvert_ = true;
  // These and bonusZoneActive_ must be set before the pick below, which reads them to choose the
  // entry of the right kind.
  generateBonusSections_ = true;
  bonusSectionsCount_ = 0;
  bonusSectionsInZone_ = dm_->SectionsCountInBonusZone(b);

  SectionIndex entry = CalculateNextGameSection();
  // Only the left side forces the mirroring; the entry pick itself is fixed and draws nothing.
  if (side < 0) entry.inverted = true;
  AddGameSection(entry);
}

void GameController::CloseZoneWithBricks(float positionY) {
  if (!levelLoader_) return;
  const float cameraX = cTransform_ ? cTransform_->localPosition().x : 0;
  SectionSettings firstStyle;
  firstStyle.wallsIndex = 0;
  if (bonusZoneActive_ == 2) {
    levelLoader_->AddExtraBricks({cameraX, positionY}, 1, firstStyle);
  } else {
    levelLoader_->AddExtraBricks({cameraX - tileSize_, positionY}, 3, firstStyle);
  }
}

void GameController::DeactivateBonusZone() {
  bonusZoneActive_ = 0;
  if (playerController) playerController->setRunning(false);
  if (eolo) eolo->SetActive(false);
  if (wind) wind->SetActive(false);
  ActivateLava(true);
  // From the 2 set by StartArcade, the first return leaves 1 and restarts the door's clock; the
  // second leaves 0 and the clock stays stopped.
  if (--bonusZoneCount_ > 0) newGameplayCooldown_ = BonusCooldown();
}

}  // namespace game
