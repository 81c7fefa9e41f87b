/*
 * Stands in for the platform services by writing each call into public lists and counters, which a
 * test reads afterwards. Two answers, notificationsPermitted and videoToShare, are set by the test
 * beforehand. Install puts the recorder into the scene as a component.
 */
#pragma once

#include <string>
#include <vector>

#include "ads/plugin_manager.h"
#include "data/text_format.h"

namespace test {

// Platform services that note what the game asks of them.
class RecordingPluginManager : public game::PluginManager {
 public:
  // Owns its texts and repetitions, since the call that schedules a notice passes only views of
  // them.
  struct Notice {
    std::int64_t seconds;
    std::string userInfo;
    std::string text;
    std::vector<int> repetitions;
  };

  // Makes one the game's PluginManager. Call it before anything uses the data store.
  static RecordingPluginManager& Install() {
    engine::GameObject& object = engine::NewObject("platform services");
    // Keeps the object through scene changes, so that what it has recorded lasts for the whole
    // test.
    engine::DontDestroyOnLoad(object);
    return object.AddComponent<RecordingPluginManager>();
  }

  // Asking for permission only raises permissionRequests; the test itself has to set this to grant
  // it.
  bool notificationsPermitted = false;

  std::vector<std::string> events;  // "id parameter value"
  std::vector<std::pair<int, int>> achievements;
  std::vector<std::pair<float, std::string>> purchases;
  std::vector<Notice> notices;         // scheduled and not cancelled
  std::vector<std::string> recording;  // the run's video and score calls in order: "start", "score 120", ...
  bool videoToShare = false;           // what stopping a recording answers
  int signIns = 0;
  int leaderboardsShown = 0;
  int permissionRequests = 0;

  void AuthenticatePlayer() override { ++signIns; }
  void ShowLeaderboard() override { ++leaderboardsShown; }
  void ReportAchievement(int index, int value) override { achievements.emplace_back(index, value); }
  // An event "level" with parameter "a" and value 3 is kept as "level a 3"; the final flag is
  // dropped.
  void TrackEvent(std::string_view id, std::string_view parameter, int value, bool) override {
    events.push_back(game::Format("{0} {1} {2}", id, parameter, value));
  }
  void TrackPurchase(float price, std::string_view currency, bool) override {
    purchases.emplace_back(price, currency);
  }

  void StartVideoRecord() override { recording.emplace_back("start"); }
  void PauseVideoRecord() override { recording.emplace_back("pause"); }
  void ResumeVideoRecord() override { recording.emplace_back("resume"); }
  bool StopVideoRecord() override {
    recording.emplace_back("stop");
    return videoToShare;
  }
  // Goes into the same list as the video calls, so a test can check whether the score came before
  // or after the stop.
  void ReportScore(int score) override { recording.push_back(game::Format("score {0}", score)); }

  bool NotificationsEnabled() override { return notificationsPermitted; }
  void RegisterForNotifications() override { ++permissionRequests; }
  // Leaves `notices` with just those scheduled since the latest cancellation.
  void CancelAllNotifications() override { notices.clear(); }
  std::string ScheduleLocalNotification(std::int64_t seconds, std::string_view text,
                                        std::string_view userInfo,
                                        std::span<const int> repetitions) override {
    // Notice has userInfo before text, the reverse of the parameters.
    notices.push_back(
        {seconds, std::string(userInfo), std::string(text), {repetitions.begin(), repetitions.end()}});
    // The id follows from userInfo alone: "daily" gives "id of daily", and two notices with equal
    // userInfo share an id.
    return "id of " + notices.back().userInfo;
  }
};

}  // namespace test
