#pragma once

namespace game {

// The physics layers of the maze; the ray and contact masks of the player, platforms, bats, bullets, light
// balls and snakes are fixed numbers built on them.
inline constexpr int kPlayerLayer = 8;
inline constexpr int kSolidLayer = 9;  // walls, spikes, spike traps, ice
inline constexpr int kBatLayer = 10;
inline constexpr int kMissileLayer = 11;  // bullets, rocks and light balls: they meet the player and bats
inline constexpr int kTimerWallLayer = 12;
inline constexpr int kPlatformBrickLayer = 13;

}  // namespace game
