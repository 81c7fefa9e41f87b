/*
 * Brings a test to the point where the game has launched with the fake plug-in, and gives it short
 * ways to send messages and read results. Launch keeps an order: the configuration is set before
 * the relaunch, and the fake and the toast exist before its calls to the bridge and the facade.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/publisher/dialog_mgr.h"
#include "ads/publisher/my_game_ads_manager.h"
#include "ads/publisher/my_game_call_sdk.h"
#include "engine/core/scene.h"
#include "engine/ui/builders.h"
#include "tests/support/fake_publisher_plugin.h"
#include "tests/support/log_capture.h"
#include "tests/support/simulation.h"

namespace game {

// A launch with the fake plug-in, the bridge, the facade and a toast.
class PublisherFixture : public testing::Test {
 protected:
  PublisherFixture() { Launch(); }

  void Launch(bool debugBuild = false) {
    sim.config().application.debugBuild = debugBuild;
    sim.Relaunch();
    // The pointer is set anew by each launch, so answers are scripted after Launch, not before.
    plugin = &test::FakePublisherPlugin::Install();
    engine::GameObject& toast = engine::NewObject("toast");
    DialogMgr& dialogs = toast.AddComponent<DialogMgr>();
    dialogs.dialog = toast.AddChild("dialog");
    dialogs.dialog->SetActive(false);
    dialogs.info = engine::AddText(*dialogs.dialog, "info", "", 9);
    bridge();
    ads();
    sim.Step();
  }

  // Only what the plug-in is told to do.
  std::vector<std::string> Commands() const { return plugin->commands; }
  static GameCallSDK& bridge() { return MyGameCallSDK::Instance(); }
  static MyAdsManager& ads() { return MyGameAdsManager::Instance(); }
  // Both parts are needed: a hidden dialog may still hold its last text.
  static bool ToastShows(std::string_view text) {
    return DialogMgr::_Instance->dialog->activeSelf() && DialogMgr::_Instance->info->text() == text;
  }
  static void Send(std::string_view text) {
    test::FakePublisherPlugin::Send(PublisherMethod::SDKCallApp, text);
  }

  test::Simulation sim;
  test::FakePublisherPlugin* plugin = nullptr;
};

}  // namespace game
