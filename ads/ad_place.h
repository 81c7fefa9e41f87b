/*
 * Names the places as the settings text must spell them; a place missing from there gets no ad.
 * The name is also the tail of the preference keys for its run count, skip count and last start,
 * so a renamed place begins with fresh limits.
 */
#pragma once

#include <string_view>

// The places at which the screens ask AdsManager for an ad.
namespace game::AdPlace {

inline constexpr std::string_view undefined = "p_undefined";
inline constexpr std::string_view showVideo = "p_watch_video";
inline constexpr std::string_view showImage = "p_watch_image";
inline constexpr std::string_view doubleReward = "p_double_reward";
inline constexpr std::string_view revive = "p_revive";
inline constexpr std::string_view upgrade = "p_upgrade";
inline constexpr std::string_view alert = "p_alert";
inline constexpr std::string_view gameOver = "p_game_over";
inline constexpr std::string_view startup = "p_startup";
inline constexpr std::string_view mainMenu = "p_return_main";
inline constexpr std::string_view banner = "p_banner";
inline constexpr std::string_view cornerMainMenu = "p_corner_main_menu";
inline constexpr std::string_view cornerGameOver = "p_corner_game_over";

}  // namespace game::AdPlace
