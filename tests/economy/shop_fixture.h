/*
 * Starts the real game with recording and fake plug-ins and brings the hub's shop to a chosen
 * page. Test classes derive from ShopTest, write the data store through Data(), call OpenShop()
 * and then read the controllers. The game is a set of shared instances, so what a test stores
 * stays in force for the tabs it opens later.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "economy/shop/shop_panel_controller.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frontend/popups/popup_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/text/text_field_new.h"
#include "screens/hub/game_over_controller.h"
#include "tests/support/fake_publisher_plugin.h"
#include "tests/support/game_driver.h"
#include "tests/support/recording_plugin_manager.h"

namespace game {

inline GameStateController& States() {
  return *GameStateController::instance;
}

inline DataManager& Data() {
  return *DataManager::Instance();
}

// Whether a button would take a finger.
inline bool Reacts(const engine::GameObject& button) {
  const auto* image = button.GetComponent<engine::Image>();
  const auto* face = button.GetComponent<engine::Button>();
  return image && image->takesTouches && face && face->interactable;
}

inline const TextFieldNew& LabelOf(const engine::GameObject& object) {
  return *object.GetComponentInChildren<TextFieldNew>();
}

// The real main scene with a finished tutorial, the hub's shop tab at hand, analytics noted and a
// publisher's plug-in that shows every rewarded video to its end.
class ShopTest : public testing::Test {
 protected:
  ShopTest() : analytics(test::RecordingPluginManager::Install()) {
    // A test that wants a video without an end clears these replies before pressing.
    for (const char* video : {"60", "61", "62", "63"}) {
      publisher.states[video] = "1";
      publisher.replies.insert({video, {PublisherMethod::SDKCallApp, video}});
    }
    test::LaunchToTitle(simulation);
    Data().setTutorialStage(TutorialStage::Complete);
    EXPECT_TRUE(simulation.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
    // Drops what the launch itself reported, so tests see just their own events.
    analytics.events.clear();
  }

  // The hub, on its shop tab at that page.
  ShopPanelController& OpenShop(int page) {
    // Stage and arcade flag are set before the state change that brings up the hub.
    Data().setActiveStage(-1);
    Data().setArcadeActive(true);
    States().setGameState(GameState::GameOver);
    simulation.Run(1);
    GameOverController& hub = *engine::FindObjectOfType<GameOverController>();
    hub.BtnShopPressed();
    simulation.Step();
    ShopPanelController& panel = *engine::FindObjectOfType<ShopPanelController>();
    panel.ActivateTab(page);
    simulation.Step();
    return panel;
  }

  static bool Noted(const test::RecordingPluginManager& from, const std::string& event) {
    return std::find(from.events.begin(), from.events.end(), event) != from.events.end();
  }

  // Members are built in this order, so both plug-ins are installed before the constructor's body
  // launches the game.
  test::Simulation simulation;
  test::RecordingPluginManager& analytics;
  test::FakePublisherPlugin& publisher = test::FakePublisherPlugin::Install();
};

}  // namespace game
