/*
 * Loads stages and sections into levels_, and answers from the stored keys how many sections a
 * zone has and how its section categories are weighted.
 */
#include "data/data_manager.h"
#include "engine/services/application.h"
#include "engine/services/resources.h"

namespace game {
namespace {

constexpr int kSectionCategories = 6;
constexpr int kMaxCategoryWeight = 10'000;  // bounds the table's memory

}  // namespace

void DataManager::LoadGameStagesAndSections() {
  levels_.LoadGameStagesAndSections(engine::Service<engine::Resources>());
  levels_.RequirePlayable();  // the first run would fail on them
}

void DataManager::LoadSections() {
  levels_.LoadSections(engine::Service<engine::Resources>());
}

void DataManager::LoadStages() {
  levels_.LoadStages(engine::Service<engine::Resources>());
}

bool DataManager::LoadIosTestSections() {
  return levels_.LoadIosTestSections(engine::Service<engine::Application>().dataDir);
}

bool DataManager::LoadIosTestStages() {
  return levels_.LoadIosTestStages(engine::Service<engine::Application>().dataDir);
}

int DataManager::SectionsCountInZone(int zoneIndex) const {
  // The index is widened first, so the product is taken in 64 bits and a large zone index cannot
  // overflow an int.
  return LimitedSum(Keys::zoneSectionsCountInit.Get(),
                    std::int64_t{zoneIndex} * Keys::zoneSectionsCountStep.Get());
}

bool DataManager::IsBonusZoneEnabled(int bonusZoneIndex) const {
  return GetIntFromLineWithIndex(Keys::zoneBonusesSectionsCount.Get(), bonusZoneIndex, false) > 0;
}

int DataManager::SectionsCountInBonusZone(int bonusZoneIndex) const {
  return Keys::zoneBonusesSectionsCount.Item(bonusZoneIndex);
}

std::vector<int> DataManager::zoneSectionChances(int zoneIndex) const {
  std::vector<int> categories;
  zoneSectionChances(zoneIndex, categories);
  return categories;
}

// Expands the weights into a table that holds each category as many times as its weight, so a
// uniform pick follows the weights: 2, 0, 1, 0, 0, 0 gives {0, 0, 2}. Earlier contents of the
// vector are dropped.
void DataManager::zoneSectionChances(int zoneIndex, std::vector<int>& categories) const {
  const Text weights = ItemOrLast(Keys::zoneSectionChances.Get(), zoneIndex);
  categories.clear();
  if (ItemCount(weights, kFieldSeparator) == kSectionCategories) {
    for (int category = 0; category < kSectionCategories; ++category) {
      // A negative weight would shrink the table, so it counts as 0.
      const int weight = std::clamp(IntField(weights, category), 0, kMaxCategoryWeight);
      categories.resize(categories.size() + weight, category);
    }
  }
  // All-zero weights, or a list without exactly six, fall back to category 0, so the table is
  // never empty.
  if (categories.empty()) categories.push_back(0);
}

}  // namespace game
