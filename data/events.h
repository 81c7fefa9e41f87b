#pragma once

#include <string>
#include <string_view>

#include "data/text_format.h"

// The analytics events, for DataManager::TrackEvent.
namespace game::Events {

inline constexpr std::string_view EVENT_ACTION_GAME_STARTED = "game_started";
inline constexpr std::string_view EVENT_ACTION_WATCHED_VIDEO = "watched_video";
inline constexpr std::string_view EVENT_ACTION_PURCHASED_IAP = "purchased_iap";
inline constexpr std::string_view EVENT_ACTION_REACHED_LEVEL = "reached_level";
inline constexpr std::string_view EVENT_ACTION_REACHED_ZONE = "reached_zone";
inline constexpr std::string_view EVENT_ACTION_PLAYED_ROULETTE = "played_roulette";
inline constexpr std::string_view EVENT_ACTION_BOUGHT_SHIELD = "bought_shield";
inline constexpr std::string_view EVENT_ACTION_UPGRADED_FREEZE = "upgraded_freeze";
inline constexpr std::string_view EVENT_ACTION_UPGRADED_MAGNET = "upgraded_magnet";
inline constexpr std::string_view EVENT_ACTION_UPGRADED_SCORE = "upgraded_score";
inline constexpr std::string_view EVENT_ACTION_UPGRADED_ADDICT = "upgraded_addict";
inline constexpr std::string_view EVENT_ACTION_UNLOCK_MASK = "unlock_mask";
inline constexpr std::string_view EVENT_ACTION_LIKE_GAME = "pressed_like_game";
inline constexpr std::string_view EVENT_ACTION_NOTIF_SUBSCRIBE = "subscribed_notifications";
inline constexpr std::string_view EVENT_ACTION_NOTIF_PRESSED = "pressed_notification";
inline constexpr std::string_view EVENT_ACTION_TUTORIAL_STARTED = "tutorial_started";
inline constexpr std::string_view EVENT_ACTION_TUTORIAL_FINISHED = "tutorial_finished";
inline constexpr std::string_view EVENT_ACTION_REVIVE_PRESSED = "revive_pressed";
inline constexpr std::string_view EVENT_ACTION_RESTART_PRESSED = "restart_pressed";
inline constexpr std::string_view EVENT_ACTION_END_GAME_PRESSED = "end_game_pressed";
inline constexpr std::string_view EVENT_ACTION_PLAY_ARCADE = "play_arcade";
inline constexpr std::string_view EVENT_ACTION_SHOP_PRESSED = "shop_pressed";
inline constexpr std::string_view EVENT_ACTION_MASKS_PRESSED = "masks_pressed";
inline constexpr std::string_view EVENT_ACTION_POWERUPS_PRESSED = "powerups_pressed";
inline constexpr std::string_view EVENT_ACTION_RESOURCES_PRESSED = "resources_pressed";
inline constexpr std::string_view EVENT_ACTION_ADD_COINS_PRESSED = "add_coins_pressed";
inline constexpr std::string_view EVENT_ACTION_STAGE_STARTED = "stage_started";
inline constexpr std::string_view EVENT_ACTION_STAGE_FINISHED = "stage_finished";
inline constexpr std::string_view EVENT_ACTION_CLAIM_MISSION_REWARD = "claim_mission_reward";
inline constexpr std::string_view EVENT_ACTION_MISSIONS_PRESSED = "missions_pressed";
inline constexpr std::string_view EVENT_ACTION_OFFER_PRESSED = "offer_pressed";
inline constexpr std::string_view EVENT_ACTION_ENERGY_REFILL = "energy_refill";

// A level, zone or stage number as an event's parameter: "0007".
inline std::string Number(int number) {
  return ZeroPadded(number, 4);
}

}  // namespace game::Events
