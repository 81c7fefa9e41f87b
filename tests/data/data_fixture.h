#pragma once

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "engine/services/cache_folder.h"
#include "engine/services/resources.h"
#include "tests/support/recording_plugin_manager.h"
#include "tests/support/simulation.h"

namespace game {

// A first launch of the data store on a real preference file, with the platform services recorded.
class DataFixture : public testing::Test {
 protected:
  static constexpr UnixTime kStart = test::Simulation::kStartUtcSeconds;
  static constexpr int kDay = 86'400;

  DataFixture() { Launch(); }

  static DataManager& dm() { return *DataManager::Instance(); }
  static TimeManager& clock() { return *TimeManager::Instance(); }

  void Relaunch() {
    sim.Relaunch();
    Launch();
  }

  // Refreshes the clock, by default without a server.
  void AwaitClock() {
    dm().UpdateData();
    ASSERT_TRUE(sim.RunUntil([] { return clock().IsReady(); }));
  }

  // Loads so many stages of one tile, and a library of two Easy sections, one and two rows high, followed by
  // seven one-row sections of every kind.
  void LoadLevels(int stageCount) {
    std::string sections = Section(SectionType::Easy, 1) + Section(SectionType::Easy, 2);
    for (int kind = 0; kind < kSectionTypeCount; ++kind) {
      for (int i = 0; i < 7; ++i) sections += Section(static_cast<SectionType>(kind), 1);
    }
    LoadLevelFiles(std::string(stageCount * 4, '\1'), sections);
  }

  // Replaces the level files and loads them.
  void LoadLevelFiles(const std::string& stages, const std::string& sections) {
    const std::filesystem::path root = scratch.path() / "resources";
    engine::CacheFolder files(root);
    files.Write("Maps/stages.bytes", stages);
    files.Write("Maps/sections.bytes", sections);
    engine::Service<engine::Resources>() = engine::Resources(root);
    dm().LoadGameStagesAndSections();
  }

  // A sections record of walls.
  static std::string Section(SectionType kind, int rows) {
    const int tiles = rows * kSectionWidth;
    return std::string{static_cast<char>(kind), static_cast<char>(tiles)} + std::string(tiles, '\3');
  }

  void Launch() {
    platform = &test::RecordingPluginManager::Install();
    DataManager::Instance();
  }

  test::TempDir scratch;
  test::Simulation sim;
  test::RecordingPluginManager* platform = nullptr;
};

// What an event was raised with, from now on.
template <class T>
std::shared_ptr<std::vector<T>> Record(engine::Event<T>& event) {
  auto heard = std::make_shared<std::vector<T>>();
  event.Subscribe([heard](T value) { heard->push_back(value); });
  return heard;
}

// What a listener read each time the event was raised, from now on.
inline std::shared_ptr<std::vector<int>> Record(engine::Event<>& event, std::function<int()> read) {
  auto heard = std::make_shared<std::vector<int>>();
  event.Subscribe([heard, read] { heard->push_back(read()); });
  return heard;
}

}  // namespace game
