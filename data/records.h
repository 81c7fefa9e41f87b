#pragma once

#include <cstdint>

// The small values that the data store answers with. The numbers of the enumerations are stored.
namespace game {

enum class TutorialStage : std::uint8_t {
  Controls,
  Roulette,
  Spin,
  PrizeGain,
  RouletteClose,
  ExitStage1,
  Shop,
  BuyShield,
  Story,
  SecondStage,
  UseShield,
  ExitStage2,
  Missions,
  ClaimReward,
  CloseMissions,
  Complete,
};

enum class Powerup : std::uint8_t { Shield, CoinAddict, Freeze, Magnet, ScoreBooster, Count, Undefined };

enum class PlayerType { Undefined, NotBuyer, Buyer };

enum class MaskFeatureType : std::uint8_t {
  None,
  MoreCoins,
  MoreAddicts,
  MoreFreezes,
  MoreMagnets,
  MoreBoosters,
  MoreBonusSections,
  NoSnakes,
  NoMonkeys,
};

// A mask's perk.
struct MaskFeature {
  MaskFeature(MaskFeatureType t, int v) : type(t), value(v) {}
  bool operator==(const MaskFeature&) const = default;

  MaskFeatureType type;
  int value;  // percent, for the More... perks
};

// Label is a sector of coins, Prize the mystery box.
enum class RouletteContentType : std::uint8_t { Label, Prize, Energy, Shield };

struct RouletteSectorInfo {
  bool operator==(const RouletteSectorInfo&) const = default;

  RouletteContentType type;
  int value;  // for coins, in units of rouletteMoneyBaseValue
};

enum class MissionType {
  CompleteStage,
  PlayArcade,
  CollectDots,
  CollectStars,
  CompleteStageNoRevive,
  CollectAllDots,
  GainPoints,
  PlayRoulette,
};

// One tier of one mission type.
struct MissionInfo {
  // The values of subType: how progress counts.
  static constexpr int kCumulative = 0;  // adds up over all runs
  static constexpr int kOneRun = 1;      // must reach the target within one run
  static constexpr int kExact = 2;       // must equal the target

  MissionInfo(MissionType t, int i) : type(t), index(i) {}
  bool operator==(const MissionInfo&) const = default;

  bool done() const { return subType == kExact ? valueCurrent == valueTarget : valueCurrent >= valueTarget; }

  MissionType type;
  int index;  // the tier, from 0
  int valueCurrent = 0;
  int valueTarget = 0;
  int reward = 0;  // coins
  int subType = kCumulative;
};

}  // namespace game
